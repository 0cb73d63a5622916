// The order of the Legendary draws, where a fixed value or a last draw shows
// it.
#include <gtest/gtest.h>

#include <vector>

#include "leagues/draw_kinds.h"
#include "leagues/league_tables.h"
#include "leagues/legendary_table.h"
#include "tests/leagues/stage_facts.h"

namespace leagues {
namespace {

using A = Attribute;

// Each racer makes all its draws before the next begins, and a fixed value
// takes no draw: stage 10's racer asks for speed, attraction, caution and
// intelligence only, so its neighbours' speeds are not shifted by it.
class CountingDice : public Dice {
 public:
  int roll(int lo, int hi) override {
    asked.push_back({lo, hi});
    return hi;
  }
  std::vector<std::pair<int, int>> asked;
};

TEST(LegendaryDraws, FixedValuesTakeNoDrawAndRacersDrawOneAfterAnother) {
  CountingDice dice;
  const std::vector<RacerDraw> r = drawStage((*leagueTable(kLegendaryLeague)).stage(10)->draws,
                                             testing::stageMaze(kLegendaryLeague, 10).racers, dice);
  // Every roll returns its top: speed 9, so the speed-9 tier for all eight.
  const std::vector<std::pair<int, int>> perRacer{{6, 9}, {5, 10}, {5, 6}, {2, 4}};
  ASSERT_EQ(dice.asked.size(), 8 * perRacer.size());
  for (std::size_t i = 0; i < dice.asked.size(); ++i)
    EXPECT_EQ(dice.asked[i], perRacer[i % perRacer.size()]) << "roll " << i;
  EXPECT_EQ(r[7].get(A::Luck), 5);
  EXPECT_EQ(r[7].get(A::Focus), 8);
}

// Stages 6 and 7 draw intelligence after the tier, whatever the speed.
TEST(LegendaryDraws, StageSevenDrawsIntelligenceLastFromOneRange) {
  CountingDice dice;
  drawStage((*leagueTable(kLegendaryLeague)).stage(7)->draws,
            testing::stageMaze(kLegendaryLeague, 7).racers, dice);
  // speed, focus, attraction, caution (luck fixed), then intelligence
  const std::vector<std::pair<int, int>> perRacer{{5, 6}, {4, 7}, {4, 9}, {5, 10}, {4, 5}};
  ASSERT_EQ(dice.asked.size(), 8 * perRacer.size());
  for (std::size_t i = 0; i < dice.asked.size(); ++i)
    EXPECT_EQ(dice.asked[i], perRacer[i % perRacer.size()]) << "roll " << i;
}

}  // namespace
}  // namespace leagues
