// The Intermediate and Average draws over many seeds of the game's own
// generator: every range by tier, the derived focus, and the attributes each
// stage leaves at the racers' defaults.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/colours.h"
#include "leagues/average_table.h"
#include "leagues/draw_steps.h"
#include "leagues/intermediate_table.h"
#include "tests/leagues/draw_ranges.h"
#include "tests/leagues/random_dice.h"

namespace leagues {
namespace {

using A = Attribute;
using testing::always;
using testing::Range;
using testing::RangeTally;
using testing::where;
using testing::whereBoth;

constexpr int kSeeds = 400;

using testing::drawWithSeed;

struct StageCase {
  std::string name;
  const LeagueTable* league;
  int stage;
  int racers;
  std::vector<A> written;  // the attributes the stage sets; the others keep their defaults
  std::vector<Range> ranges;
};
void PrintTo(const StageCase& c, std::ostream* os) {
  *os << c.name;
}

class IntermediateAndAverageDraws : public ::testing::TestWithParam<StageCase> {};

TEST_P(IntermediateAndAverageDraws, EveryAttributeSpansItsTiersRangeAndTheRestKeepDefaults) {
  const StageCase& c = GetParam();
  RangeTally tally(c.ranges);
  const RacerDraw defaults;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<RacerDraw> racers = drawWithSeed(*c.league, c.stage, seed);
    ASSERT_EQ(static_cast<int>(racers.size()), c.racers);
    for (const RacerDraw& r : racers) {
      SCOPED_TRACE(common::colour(static_cast<int>(&r - racers.data()) + 1).word);
      for (int i = 0; i < kAttributes; ++i) {
        const auto a = static_cast<A>(i);
        const bool written = std::find(c.written.begin(), c.written.end(), a) != c.written.end();
        ASSERT_EQ(r.isSet(a), written) << fieldName(a);
        if (!written) {
          EXPECT_EQ(r.get(a), defaults.get(a)) << fieldName(a);
        }
      }
      tally.add(r);
    }
  }
  tally.expectEveryValueMet();
}

const LeagueTable& inter = intermediateTable();
const LeagueTable& ave = averageTable();

const std::vector<A> kThree{A::Speed, A::Luck, A::Focus};
const std::vector<A> kFour{A::Speed, A::Luck, A::Focus, A::Attraction};
const std::vector<A> kFive{A::Speed, A::Luck, A::Focus, A::Attraction, A::Caution};

// Luck, focus and attraction where the racer's `tier` attribute lies in lo..hi.
std::vector<Range> tier(A tierOf, int lo, int hi, int lLo, int lHi, int fLo, int fHi, int aLo = 0,
                        int aHi = 0) {
  const Test from = atLeast(tierOf, lo), to = atMost(tierOf, hi);
  std::vector<Range> out{whereBoth(from, to, A::Focus, fLo, fHi)};
  if (lLo) out.push_back(whereBoth(from, to, A::Luck, lLo, lHi));
  if (aLo) out.push_back(whereBoth(from, to, A::Attraction, aLo, aHi));
  return out;
}

std::vector<Range> join(std::vector<std::vector<Range>> parts) {
  std::vector<Range> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<Range> intSharedMaze() {
  return join({{always(A::Speed, 3, 7)},
               tier(A::Speed, 3, 4, 4, 6, 4, 7),
               tier(A::Speed, 5, 6, 2, 5, 2, 6),
               tier(A::Speed, 7, 7, 2, 4, 2, 5)});
}

// Average stages 4 and 5: the true tier needs both tests, so it is met from
// both sides.
std::vector<Range> bothTier(Test t, Test u, Test notT, Test notU, int f1, int f2, int a1, int a2,
                            int f3, int f4, int a3, int a4) {
  return {whereBoth(t, u, A::Focus, f1, f2),    whereBoth(t, u, A::Attraction, a1, a2),
          where(notT, A::Focus, f3, f4),        where(notT, A::Attraction, a3, a4),
          whereBoth(t, notU, A::Focus, f3, f4), whereBoth(t, notU, A::Attraction, a3, a4)};
}

INSTANTIATE_TEST_SUITE_P(
    Stages, IntermediateAndAverageDraws,
    ::testing::Values(
        StageCase{"Int_01", &inter, 1, 4, kThree,
                  join({{always(A::Speed, 3, 6)},
                        tier(A::Speed, 3, 3, 5, 8, 5, 9),
                        tier(A::Speed, 5, 5, 1, 4, 2, 4),
                        tier(A::Speed, 4, 4, 1, 4, 4, 7),
                        tier(A::Speed, 6, 6, 1, 4, 2, 5)})},
        StageCase{"Int_02", &inter, 2, 8, kThree,
                  join({{always(A::Speed, 3, 7)},
                        tier(A::Speed, 3, 4, 5, 8, 6, 10),
                        tier(A::Speed, 5, 5, 2, 6, 3, 6),
                        tier(A::Speed, 6, 7, 2, 6, 2, 4)})},
        StageCase{"Int_03", &inter, 3, 4, kThree, intSharedMaze()},
        StageCase{"Int_04", &inter, 4, 8, kThree, intSharedMaze()},
        StageCase{"Int_05",
                  &inter,
                  5,
                  4,
                  kThree,
                  {always(A::Speed, 4, 6), always(A::Luck, 2, 6), always(A::Focus, 2, 5)}},
        StageCase{"Int_06", &inter, 6, 4, kThree,
                  join({{always(A::Speed, 3, 7)},
                        tier(A::Speed, 3, 3, 6, 10, 4, 10),
                        tier(A::Speed, 4, 7, 2, 6, 1, 5)})},
        StageCase{"Int_07", &inter, 7, 4, kFour,
                  join({{always(A::Speed, 5, 9)},
                        tier(A::Speed, 5, 6, 5, 9, 5, 10, 1, 5),
                        tier(A::Speed, 7, 9, 2, 7, 3, 7, 4, 8)})},
        StageCase{"Int_08", &inter, 8, 8, kFour,
                  join({{always(A::Speed, 5, 8)},
                        tier(A::Speed, 5, 6, 3, 7, 4, 9, 1, 10),
                        tier(A::Speed, 7, 8, 2, 5, 5, 10, 1, 7)})},
        StageCase{"Int_09", &inter, 9, 8, kFour,
                  join({{always(A::Speed, 4, 9)},
                        tier(A::Speed, 4, 6, 4, 9, 3, 6, 3, 9),
                        tier(A::Speed, 7, 9, 3, 6, 4, 8, 4, 6)})},
        StageCase{"Int_10", &inter, 10, 8, kFour,
                  join({{always(A::Speed, 4, 8), always(A::Luck, 4, 8)},
                        tier(A::Luck, 4, 6, 0, 0, 3, 7, 1, 10),
                        tier(A::Luck, 7, 8, 0, 0, 2, 6, 3, 7)})},
        StageCase{"Ave_01",
                  &ave,
                  1,
                  8,
                  kFour,
                  {always(A::Speed, 3, 6), always(A::Luck, 3, 10), always(A::Focus, 5, 9),
                   always(A::Attraction, 3, 10)}},
        StageCase{"Ave_02", &ave, 2, 4, kFour,
                  join({{always(A::Speed, 5, 9)},
                        tier(A::Speed, 5, 6, 6, 9, 3, 6, 5, 10),
                        tier(A::Speed, 7, 9, 2, 5, 6, 10, 1, 4)})},
        StageCase{"Ave_03", &ave, 3, 8, kFour,
                  join({{always(A::Speed, 5, 8)},
                        tier(A::Speed, 5, 6, 6, 8, 5, 10, 3, 6),
                        tier(A::Speed, 7, 8, 4, 6, 5, 10, 5, 10)})},
        StageCase{"Ave_04", &ave, 4, 8, kFour,
                  join({{always(A::Speed, 3, 7), always(A::Luck, 2, 10)},
                        bothTier(is(A::Speed, 3), atLeast(A::Luck, 8), atLeast(A::Speed, 4),
                                 atMost(A::Luck, 7), 9, 10, 1, 2, 2, 7, 2, 9)})},
        StageCase{"Ave_05", &ave, 5, 4, kFour,
                  join({{always(A::Speed, 3, 7), always(A::Luck, 3, 7)},
                        bothTier(atMost(A::Speed, 4), atMost(A::Luck, 4), atLeast(A::Speed, 5),
                                 atLeast(A::Luck, 5), 6, 8, 3, 6, 2, 4, 5, 8)})},
        StageCase{"Ave_06",
                  &ave,
                  6,
                  4,
                  kFive,
                  {always(A::Speed, 3, 6), where(atLeast(A::Speed, 5), A::Luck, 1, 4),
                   where(atLeast(A::Speed, 5), A::Attraction, 7, 10),
                   where(atMost(A::Speed, 4), A::Luck, 3, 7),
                   where(atMost(A::Speed, 4), A::Attraction, 1, 5), always(A::Focus, 1, 4),
                   always(A::Caution, 1, 6)}},
        StageCase{"Ave_07", &ave, 7, 4, kFive,
                  join({{always(A::Speed, 5, 8), where(atLeast(A::Speed, 7), A::Caution, 1, 4),
                         where(atMost(A::Speed, 6), A::Caution, 3, 8)},
                        tier(A::Speed, 7, 8, 1, 4, 6, 10, 1, 4),
                        tier(A::Speed, 5, 6, 4, 8, 4, 8, 1, 9)})},
        StageCase{"Ave_08",
                  &ave,
                  8,
                  4,
                  kFive,
                  {always(A::Speed, 5, 7), always(A::Luck, 2, 6), always(A::Focus, 6, 10),
                   always(A::Attraction, 6, 10), always(A::Caution, 1, 10)}},
        StageCase{"Ave_09",
                  &ave,
                  9,
                  8,
                  kFive,
                  {always(A::Speed, 5, 8), always(A::Luck, 2, 6), always(A::Focus, 5, 10),
                   always(A::Attraction, 1, 10), always(A::Caution, 1, 6)}},
        StageCase{"Ave_10",
                  &ave,
                  10,
                  8,
                  kFive,
                  {always(A::Speed, 5, 8), always(A::Luck, 2, 6), always(A::Focus, 1, 3),
                   always(A::Attraction, 1, 9), always(A::Caution, 1, 6)}}),
    [](const auto& info) { return info.param.name; });

// Intermediate stage 1 at speeds 4 and 6: focus is what twelve leaves after
// the speed and the luck, never a draw of its own.
TEST(IntermediateDraws, StageOneFocusAtSpeedsFourAndSixIsTwelveLessSpeedAndLuck) {
  std::set<std::pair<int, int>> pairs;  // (speed, luck) met
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const RacerDraw& r : drawWithSeed(inter, 1, seed)) {
      const int speed = r.get(A::Speed), luck = r.get(A::Luck);
      if (speed != 4 && speed != 6) continue;
      EXPECT_EQ(r.get(A::Focus), 12 - speed - luck) << "speed " << speed << " luck " << luck;
      pairs.insert({speed, luck});
    }
  }
  // Speed 4 with luck 1 or 4 gives focus 7 or 4; speed 6, 5 or 2.
  for (auto p : {std::pair{4, 1}, {4, 4}, {6, 1}, {6, 4}}) EXPECT_TRUE(pairs.count(p));
}

// Each racer draws for itself: the racers of one stage do not all share one
// draw.
TEST(IntermediateAndAverageDraws, RacersOfAStageDrawIndependently) {
  for (const LeagueTable* league : {&inter, &ave}) {
    int mixed = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const std::vector<RacerDraw> r = drawWithSeed(*league, 1, seed);
      for (const RacerDraw& other : r)
        if (other.get(A::Speed) != r[0].get(A::Speed)) {
          ++mixed;
          break;
        }
    }
    EXPECT_GT(mixed, 10) << "league " << league->number;
  }
}

}  // namespace
}  // namespace leagues
