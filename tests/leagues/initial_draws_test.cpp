// The Initial league's draws over many seeds of the game's own generator.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "leagues/draw_kinds.h"
#include "leagues/initial_table.h"
#include "leagues/league_tables.h"
#include "tests/leagues/random_dice.h"
#include "tests/leagues/stage_facts.h"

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
  const StageDraws& draws = (*leagueTable(kInitialLeague)).stage(stage)->draws;
  const std::vector<RacerDraw> racers =
      testing::drawWithSeed((*leagueTable(kInitialLeague)), stage, seed);
  InitialDraw d;
  for (const RacerDraw& r : racers) d.racers.push_back({r.get(A::Speed), r.get(A::Luck)});
  d.redraw = draws.distinct && drawnAlike(racers);
  return d;
}

// Equal picks build the room again in stage 2 and stand in stage 3; both
// stages draw them now and then.
TEST(InitialDraws, OnlyStageTwoRedrawsEqualPicks) {
  for (const int stage : {2, 3}) {
    int equal = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      const InitialDraw d = drawWithSeed(stage, seed);
      ASSERT_EQ(d.racers.size(), 2u);
      const bool same = d.racers[0] == d.racers[1];
      equal += same;
      EXPECT_EQ(d.redraw, same && stage == 2) << "stage " << stage << " seed " << seed;
    }
    EXPECT_GT(equal, 0) << "stage " << stage;
  }
}

TEST(InitialDraws, RotationGivesColourKEntryKPlusRMinusOne) {
  struct Case {
    int colour, r, entry;
  };
  const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4}, {1, 2, 2}, {2, 2, 3},
                        {3, 2, 4}, {4, 2, 1}, {1, 4, 4}, {2, 4, 1}, {4, 4, 3}, {4, 3, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(rotationEntry(c.colour, c.r), c.entry) << "colour " << c.colour << " r " << c.r;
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
  const std::vector<RacerDraw> r = drawStage((*leagueTable(kInitialLeague)).stage(10)->draws,
                                             testing::stageMaze(kInitialLeague, 10).racers, dice);
  ASSERT_EQ(dice.asked.size(), 16u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(dice.asked[k], (std::pair<int, int>{5, 9})) << k;
  EXPECT_EQ(dice.asked[8], (std::pair<int, int>{8, 10}));  // RED, speed 5
  EXPECT_EQ(dice.asked[12], (std::pair<int, int>{4, 5}));  // ORANGE, speed 9
  EXPECT_EQ(dice.asked[15], (std::pair<int, int>{5, 7}));  // WHITE, speed 7
  EXPECT_EQ(r[4].get(A::Speed), 9);
}

TEST(InitialDraws, StagesOutsideTheLeagueHaveNoRow) {
  for (int stage : {0, 11, -1}) {
    EXPECT_EQ((*leagueTable(kInitialLeague)).stage(stage), nullptr);
    EXPECT_EQ(initialPopUp(stage), nullptr);
  }
}

}  // namespace
}  // namespace leagues
