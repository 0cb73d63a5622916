// The Initial league's draws over many seeds of the game's own generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "leagues/draw_kinds.h"
#include "leagues/initial_table.h"
#include "tests/leagues/random_dice.h"

namespace leagues {
namespace {

constexpr int kSeeds = 400;

using testing::RandomDice;

// One build of the stage's league object: one reseed, then the draws.
InitialDraw drawWithSeed(int stage, std::uint64_t seed) {
  engine::Random random(seed);
  random.reseed();
  RandomDice dice(random);
  return drawInitialStage(stage, dice);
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
                                           PickCase{3, {{4, 8}, {5, 6}, {6, 3}}, false}),
                         [](const auto& info) {
                           return "Stage" + std::to_string(info.param.stage);
                         });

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
                                           RotationCase{9, kFast}),
                         [](const auto& info) {
                           return "Stage" + std::to_string(info.param.stage);
                         });

TEST(InitialDraws, StageTenLuckLiesInItsSpeedsRange) {
  const std::map<int, std::pair<int, int>> luckBySpeed{
      {5, {8, 10}}, {6, {7, 9}}, {7, {5, 7}}, {8, {4, 6}}, {9, {4, 5}}};
  std::set<std::pair<int, int>> seen;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const InitialDraw d = drawWithSeed(10, seed);
    ASSERT_EQ(d.racers.size(), 8u);
    for (const SpeedLuck& r : d.racers) {
      auto range = luckBySpeed.find(r.speed);
      ASSERT_NE(range, luckBySpeed.end()) << "speed " << r.speed;
      EXPECT_GE(r.luck, range->second.first);
      EXPECT_LE(r.luck, range->second.second);
      seen.insert({r.speed, r.luck});
    }
  }
  EXPECT_EQ(seen.size(), 3u + 3 + 3 + 3 + 2) << "every speed with every luck of its range";
}

TEST(InitialDraws, StagesOutsideTheLeagueDrawNothing) {
  for (int stage : {0, 11, -1}) {
    engine::Random random(1);
    RandomDice dice(random);
    EXPECT_TRUE(drawInitialStage(stage, dice).racers.empty());
    EXPECT_EQ(initialPopUp(stage), nullptr);
    EXPECT_EQ(initialMazePicture(stage), "");
  }
}

}  // namespace
}  // namespace leagues
