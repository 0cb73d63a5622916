// The Initial league's draws over many seeds of the game's own generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "leagues/draw_kinds.h"
#include "leagues/initial_table.h"
#include "tests/leagues/random_dice.h"

namespace leagues {
namespace {

using A = Attribute;
using SpeedLuck = std::pair<int, int>;

constexpr int kSeeds = 400;

struct InitialDraw {
  std::vector<SpeedLuck> racers;  // in colour order, RED first
  bool redraw = false;            // the stage builds the room again
};

// One build of the stage's league object: one reseed, then the draws.
InitialDraw drawWithSeed(int stage, std::uint64_t seed) {
  const StageDraws& draws = initialTable().stage(stage)->draws;
  const std::vector<RacerDraw> racers = testing::drawWithSeed(initialTable(), stage, seed);
  InitialDraw d;
  for (const RacerDraw& r : racers) d.racers.push_back({r.get(A::Speed), r.get(A::Luck)});
  d.redraw = draws.distinct && drawnAlike(racers);
  return d;
}

TEST(InitialDraws, StageOneIsFixed) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const InitialDraw d = drawWithSeed(1, seed);
    ASSERT_EQ(d.racers, (std::vector<SpeedLuck>{{2, 7}, {8, 1}}));
    EXPECT_FALSE(d.redraw);
  }
}

struct PickCase {
  int stage;
  std::vector<SpeedLuck> list;
  bool equalPicksRedraw;
};

class InitialListPicks : public ::testing::TestWithParam<PickCase> {};

TEST_P(InitialListPicks, EachRacerPicksFromTheListAndOnlyStageTwoRedrawsEqualPicks) {
  const PickCase& c = GetParam();
  std::set<std::pair<int, int>> combos;  // (RED's entry, BLUE's entry)
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const InitialDraw d = drawWithSeed(c.stage, seed);
    ASSERT_EQ(d.racers.size(), 2u);
    auto entry = [&](const SpeedLuck& p) {
      auto it = std::find(c.list.begin(), c.list.end(), p);
      EXPECT_NE(it, c.list.end()) << "pair off the list";
      return static_cast<int>(it - c.list.begin());
    };
    const bool equal = d.racers[0] == d.racers[1];
    EXPECT_EQ(d.redraw, equal && c.equalPicksRedraw);
    combos.insert({entry(d.racers[0]), entry(d.racers[1])});
  }
  EXPECT_EQ(combos.size(), 9u) << "every ordered pair of picks, equal ones included, is drawn";
}

INSTANTIATE_TEST_SUITE_P(Stages, InitialListPicks,
                         ::testing::Values(PickCase{2, {{3, 6}, {4, 4}, {5, 2}}, true},
                                           PickCase{3, {{4, 8}, {5, 6}, {6, 3}}, false}));

TEST(InitialDraws, RotationGivesColourKEntryKPlusRMinusOne) {
  struct Case {
    int colour, r, entry;
  };
  const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4}, {1, 2, 2}, {2, 2, 3},
                        {3, 2, 4}, {4, 2, 1}, {1, 4, 4}, {2, 4, 1}, {4, 4, 3}, {4, 3, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(rotationEntry(c.colour, c.r), c.entry) << "colour " << c.colour << " r " << c.r;
}

struct RotationCase {
  int stage;
  std::vector<SpeedLuck> list;
};

class InitialRotations : public ::testing::TestWithParam<RotationCase> {};

TEST_P(InitialRotations, TheFourRacersHoldTheFourPairsOneEach) {
  const RotationCase& c = GetParam();
  std::set<std::vector<SpeedLuck>> assignments;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const InitialDraw d = drawWithSeed(c.stage, seed);
    ASSERT_EQ(d.racers.size(), 4u);
    EXPECT_TRUE(std::is_permutation(d.racers.begin(), d.racers.end(), c.list.begin()));
    EXPECT_FALSE(d.redraw);
    // A rotation keeps the list's cyclic order: GREEN's pair is followed by RED's.
    auto at = [&](const SpeedLuck& p) { return std::find(c.list.begin(), c.list.end(), p); };
    for (int k = 0; k < 4; ++k) {
      const auto next = (at(d.racers[k]) - c.list.begin() + 1) % 4;
      EXPECT_EQ(d.racers[(k + 1) % 4], c.list[next]);
    }
    assignments.insert(d.racers);
  }
  EXPECT_EQ(assignments.size(), 4u) << "every one of the four rotations is drawn";
}

const std::vector<SpeedLuck> kSlowAndLucky{{3, 8}, {4, 6}, {5, 4}, {6, 2}};
const std::vector<SpeedLuck> kFast{{5, 8}, {6, 7}, {8, 6}, {9, 5}};

INSTANTIATE_TEST_SUITE_P(Stages, InitialRotations,
                         ::testing::Values(RotationCase{4, kSlowAndLucky},
                                           RotationCase{5, kSlowAndLucky},
                                           RotationCase{6, {{3, 7}, {4, 6}, {5, 5}, {6, 4}}},
                                           RotationCase{7, kSlowAndLucky}, RotationCase{8, kFast},
                                           RotationCase{9, kFast}));

TEST(InitialDraws, StageTenLuckLiesInItsSpeedsRange) {
  const std::map<int, std::pair<int, int>> luckBySpeed{
      {5, {8, 10}}, {6, {7, 9}}, {7, {5, 7}}, {8, {4, 6}}, {9, {4, 5}}};
  std::set<std::pair<int, int>> seen;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const InitialDraw d = drawWithSeed(10, seed);
    ASSERT_EQ(d.racers.size(), 8u);
    for (const SpeedLuck& r : d.racers) {
      auto range = luckBySpeed.find(r.first);
      ASSERT_NE(range, luckBySpeed.end()) << "speed " << r.first;
      EXPECT_GE(r.second, range->second.first);
      EXPECT_LE(r.second, range->second.second);
      seen.insert(r);
    }
  }
  EXPECT_EQ(seen.size(), 3u + 3 + 3 + 3 + 2) << "every speed with every luck of its range";
}

// Hands out the given rolls in order and records every range asked for.
class ScriptedDice : public Dice {
 public:
  explicit ScriptedDice(std::vector<int> rolls) : rolls_(std::move(rolls)) {}
  int roll(int lo, int hi) override {
    asked.emplace_back(lo, hi);
    return next_ < rolls_.size() ? rolls_[next_++] : lo;
  }
  std::vector<std::pair<int, int>> asked;

 private:
  std::vector<int> rolls_;
  std::size_t next_ = 0;
};

// The eight speeds come first, RED's to WHITE's; then each racer's luck by
// its own speed.
TEST(InitialDraws, StageTenDrawsEverySpeedBeforeAnyLuck) {
  ScriptedDice dice({5, 6, 7, 8, 9, 5, 6, 7});
  const std::vector<RacerDraw> r = drawStage(initialTable().stage(10)->draws, dice);
  ASSERT_EQ(dice.asked.size(), 16u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(dice.asked[k], (std::pair<int, int>{5, 9})) << k;
  EXPECT_EQ(dice.asked[8], (std::pair<int, int>{8, 10}));  // RED, speed 5
  EXPECT_EQ(dice.asked[12], (std::pair<int, int>{4, 5}));  // ORANGE, speed 9
  EXPECT_EQ(dice.asked[15], (std::pair<int, int>{5, 7}));  // WHITE, speed 7
  EXPECT_EQ(r[4].get(A::Speed), 9);
}

TEST(InitialDraws, StagesOutsideTheLeagueHaveNoRow) {
  for (int stage : {0, 11, -1}) {
    EXPECT_EQ(initialTable().stage(stage), nullptr);
    EXPECT_EQ(initialPopUp(stage), nullptr);
  }
}

}  // namespace
}  // namespace leagues
