// The Semiprofessional and Professional draws over many seeds of the game's
// own generator: every range by tier, the values each tier can give, and what
// the leagues leave alone.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/colours.h"
#include "leagues/draw_steps.h"
#include "leagues/professional_table.h"
#include "leagues/semiprofessional_table.h"
#include "tests/leagues/draw_ranges.h"
#include "tests/leagues/random_dice.h"

namespace leagues {
namespace {

using A = Attribute;
using testing::always;
using testing::Range;
using testing::RangeTally;
using testing::where;

constexpr int kSeeds = 400;

using testing::drawWithSeed;

struct StageCase {
  std::string name;
  const LeagueTable* league;
  int stage;
  int racers;
  std::vector<Range> ranges;
};

class UpperLeagueDraws : public ::testing::TestWithParam<StageCase> {};

TEST_P(UpperLeagueDraws, EveryAttributeSpansItsTiersRangeAndIntelligenceStaysOut) {
  const StageCase& c = GetParam();
  RangeTally tally(c.ranges);
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<RacerDraw> racers = drawWithSeed(*c.league, c.stage, seed);
    ASSERT_EQ(static_cast<int>(racers.size()), c.racers);
    for (const RacerDraw& r : racers) {
      SCOPED_TRACE(common::colour(static_cast<int>(&r - racers.data()) + 1).word);
      for (A a : {A::Speed, A::Luck, A::Focus, A::Attraction, A::Caution})
        EXPECT_TRUE(r.isSet(a)) << fieldName(a) << " not written";
      EXPECT_FALSE(r.isSet(A::Intelligence));
      tally.add(r);
    }
  }
  tally.expectEveryValueMet();
}

const LeagueTable& semi = semiprofessionalTable();
const LeagueTable& pro = professionalTable();

std::vector<Range> semiSharedMaze() {
  return {always(A::Speed, 5, 8),
          where(atLeast(A::Speed, 7), A::Luck, 5, 7),
          where(atLeast(A::Speed, 7), A::Caution, 1, 4),
          where(below(A::Speed, 7), A::Luck, 2, 6),
          where(below(A::Speed, 7), A::Caution, 1, 6),
          always(A::Focus, 5, 10),
          always(A::Attraction, 1, 10)};
}

// Luck, focus, attraction and caution by the racer's own speed.
std::vector<Range> bySpeed(int speed, int lLo, int lHi, int fLo, int fHi, int aLo, int aHi, int cLo,
                           int cHi) {
  return {where(is(A::Speed, speed), A::Luck, lLo, lHi),
          where(is(A::Speed, speed), A::Focus, fLo, fHi),
          where(is(A::Speed, speed), A::Attraction, aLo, aHi),
          where(is(A::Speed, speed), A::Caution, cLo, cHi)};
}

std::vector<Range> join(std::vector<std::vector<Range>> parts) {
  std::vector<Range> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<Range> proSharedMaze89() {
  return join({{always(A::Speed, 6, 8)},
               bySpeed(6, 2, 5, 4, 5, 3, 5, 3, 6),
               bySpeed(7, 4, 6, 5, 7, 3, 6, 4, 6),
               bySpeed(8, 5, 7, 6, 10, 5, 10, 5, 7)});
}

std::vector<Range> proSharedMaze67() {
  return {always(A::Speed, 5, 8),
          where(is(A::Speed, 5), A::Luck, 5, 5),
          where(is(A::Speed, 5), A::Caution, 4, 7),
          where(atLeast(A::Speed, 6), A::Luck, 4, 5),
          where(atLeast(A::Speed, 6), A::Caution, 4, 8),
          always(A::Focus, 5, 10),
          always(A::Attraction, 5, 10)};
}

INSTANTIATE_TEST_SUITE_P(
    Stages, UpperLeagueDraws,
    ::testing::Values(
        StageCase{
            "Semi_01",
            &semi,
            1,
            8,
            {always(A::Speed, 5, 8), always(A::Luck, 3, 6),
             where(atLeast(A::Luck, 5), A::Focus, 4, 8),
             where(atLeast(A::Luck, 5), A::Attraction, 2, 6),
             where(atLeast(A::Luck, 5), A::Caution, 1, 3), where(below(A::Luck, 5), A::Focus, 4, 8),
             where(below(A::Luck, 5), A::Attraction, 5, 7),
             where(below(A::Luck, 5), A::Caution, 3, 7)}},
        StageCase{"Semi_02", &semi, 2, 8, semiSharedMaze()},
        StageCase{"Semi_03", &semi, 3, 8, semiSharedMaze()},
        StageCase{"Semi_04", &semi, 4, 8, semiSharedMaze()},
        StageCase{
            "Semi_05",
            &semi,
            5,
            8,
            {always(A::Speed, 5, 8), always(A::Luck, 1, 5),
             where(atLeast(A::Luck, 4), A::Focus, 2, 5),
             where(atLeast(A::Luck, 4), A::Attraction, 1, 9),
             where(atLeast(A::Luck, 4), A::Caution, 1, 3), where(below(A::Luck, 4), A::Focus, 3, 8),
             where(below(A::Luck, 4), A::Attraction, 1, 9),
             where(below(A::Luck, 4), A::Caution, 5, 10)}},
        StageCase{"Semi_06",
                  &semi,
                  6,
                  8,
                  {always(A::Speed, 5, 8), always(A::Luck, 3, 7),
                   where(atLeast(A::Luck, 5), A::Attraction, 6, 10),
                   where(below(A::Luck, 5), A::Attraction, 2, 4), always(A::Focus, 4, 10),
                   where(atLeast(A::Focus, 6), A::Caution, 5, 8),
                   where(below(A::Focus, 6), A::Caution, 1, 4)}},
        StageCase{"Semi_07",
                  &semi,
                  7,
                  8,
                  {always(A::Speed, 5, 8), always(A::Luck, 2, 6), always(A::Focus, 5, 10),
                   always(A::Attraction, 1, 9), always(A::Caution, 1, 6)}},
        StageCase{"Semi_08",
                  &semi,
                  8,
                  8,
                  {always(A::Speed, 4, 6), always(A::Luck, 2, 6),
                   where(atLeast(A::Luck, 5), A::Focus, 5, 10),
                   where(atLeast(A::Luck, 5), A::Attraction, 7, 10),
                   where(atLeast(A::Luck, 5), A::Caution, 6, 10),
                   where(below(A::Luck, 5), A::Focus, 5, 10),
                   where(below(A::Luck, 5), A::Attraction, 3, 5),
                   where(below(A::Luck, 5), A::Caution, 1, 3)}},
        StageCase{"Semi_09",
                  &semi,
                  9,
                  8,
                  {always(A::Speed, 4, 7), always(A::Luck, 4, 7),
                   where(atLeast(A::Luck, 6), A::Focus, 1, 5),
                   where(atLeast(A::Luck, 6), A::Attraction, 6, 10),
                   where(atLeast(A::Luck, 6), A::Caution, 3, 7),
                   where(below(A::Luck, 6), A::Focus, 7, 10),
                   where(below(A::Luck, 6), A::Attraction, 1, 4),
                   where(below(A::Luck, 6), A::Caution, 6, 10)}},
        StageCase{"Semi_10",
                  &semi,
                  10,
                  8,
                  {always(A::Speed, 5, 8), always(A::Luck, 4, 8),
                   where(atLeast(A::Speed, 7), A::Focus, 3, 6),
                   where(atLeast(A::Speed, 7), A::Attraction, 1, 9),
                   where(atLeast(A::Speed, 7), A::Caution, 4, 6),
                   where(below(A::Speed, 7), A::Focus, 6, 10),
                   where(below(A::Speed, 7), A::Attraction, 1, 5),
                   where(below(A::Speed, 7), A::Caution, 5, 10)}},
        StageCase{"Pro_01",
                  &pro,
                  1,
                  4,
                  {always(A::Speed, 5, 8), always(A::Luck, 0, 0), always(A::Focus, 1, 4),
                   always(A::Attraction, 7, 10), always(A::Caution, 8, 10)}},
        StageCase{"Pro_02",
                  &pro,
                  2,
                  4,
                  {always(A::Speed, 4, 7), always(A::Luck, 2, 6), always(A::Focus, 5, 8),
                   always(A::Attraction, 1, 9), always(A::Caution, 1, 4)}},
        StageCase{"Pro_03",
                  &pro,
                  3,
                  8,
                  {always(A::Speed, 4, 8), always(A::Luck, 2, 6), always(A::Focus, 3, 8),
                   always(A::Attraction, 1, 10), always(A::Caution, 1, 5)}},
        StageCase{"Pro_04",
                  &pro,
                  4,
                  4,
                  {always(A::Speed, 4, 8), where(atMost(A::Speed, 5), A::Luck, 4, 7),
                   where(atLeast(A::Speed, 6), A::Luck, 6, 10), always(A::Focus, 6, 10),
                   always(A::Attraction, 5, 10), always(A::Caution, 1, 4)}},
        StageCase{"Pro_05",
                  &pro,
                  5,
                  8,
                  {always(A::Speed, 3, 5), always(A::Luck, 5, 10), always(A::Focus, 2, 5),
                   always(A::Attraction, 1, 9), where(atLeast(A::Attraction, 6), A::Caution, 1, 3),
                   where(atMost(A::Attraction, 5), A::Caution, 2, 4)}},
        StageCase{"Pro_06", &pro, 6, 8, proSharedMaze67()},
        StageCase{"Pro_07", &pro, 7, 8, proSharedMaze67()},
        StageCase{"Pro_08", &pro, 8, 8, proSharedMaze89()},
        StageCase{"Pro_09", &pro, 9, 8, proSharedMaze89()},
        StageCase{"Pro_10", &pro, 10, 8,
                  join({{always(A::Speed, 5, 7)},
                        bySpeed(5, 5, 7, 5, 10, 3, 5, 6, 8),
                        bySpeed(6, 4, 7, 4, 10, 3, 8, 5, 8),
                        bySpeed(7, 4, 6, 3, 10, 5, 10, 4, 8)})}),
    [](const auto& info) { return info.param.name; });

// Professional stage 1: one draw for the whole stage hands the four speeds
// 5, 6, 7, 8 round the racers in colour order; every rotation comes up.
TEST(ProfessionalDraws, StageOneSpeedsAreARotationOfFiveToEight) {
  const std::map<std::vector<int>, int> rotations{
      {{5, 6, 7, 8}, 1}, {{6, 7, 8, 5}, 2}, {{7, 8, 5, 6}, 3}, {{8, 5, 6, 7}, 4}};
  std::set<int> drawn;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    std::vector<int> speeds;
    for (const RacerDraw& r : drawWithSeed(pro, 1, seed)) speeds.push_back(r.get(A::Speed));
    auto it = rotations.find(speeds);
    ASSERT_NE(it, rotations.end()) << "not a rotation, seed " << seed;
    drawn.insert(it->second);
  }
  EXPECT_EQ(drawn.size(), 4u);
}

// Hands out the lowest value of every range asked for, and records them.
class LowestDice : public Dice {
 public:
  int roll(int lo, int hi) override {
    asked.emplace_back(lo, hi);
    return lo;
  }
  std::vector<std::pair<int, int>> asked;
};

// The order of the draws within a racer, where a tier or a fixed value shows
// it: the speed-5 racer of Professional 6 and 7 takes luck 5 without a draw
// and its caution before focus and attraction.
TEST(ProfessionalDraws, StagesSixAndSevenDrawCautionBeforeFocus) {
  for (int stage : {6, 7}) {
    LowestDice dice;
    const std::vector<RacerDraw> racers = drawStage(pro.stage(stage)->draws, dice);
    const std::vector<std::pair<int, int>> red(dice.asked.begin(), dice.asked.begin() + 4);
    EXPECT_EQ(red, (std::vector<std::pair<int, int>>{{5, 8}, {4, 7}, {5, 10}, {5, 10}}));
    EXPECT_EQ(racers[0].get(A::Luck), 5);
    EXPECT_EQ(dice.asked.size(), 8u * 4);
  }
}

}  // namespace
}  // namespace leagues
