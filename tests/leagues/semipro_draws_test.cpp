// What the Professional draws show beyond their table's ranges: the stage-1
// rotation and the order of the draws within a racer.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/colours.h"
#include "leagues/draw_steps.h"
#include "leagues/league_tables.h"
#include "leagues/professional_table.h"
#include "tests/leagues/random_dice.h"
#include "tests/leagues/stage_facts.h"

namespace leagues {
namespace {

using A = Attribute;

constexpr int kSeeds = 400;

using testing::drawWithSeed;

const LeagueTable& pro = (*leagueTable(kProfessionalLeague));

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
    const std::vector<RacerDraw> racers = drawStage(
        pro.stage(stage)->draws, testing::stageMaze(kProfessionalLeague, stage).racers, dice);
    const std::vector<std::pair<int, int>> red(dice.asked.begin(), dice.asked.begin() + 4);
    EXPECT_EQ(red, (std::vector<std::pair<int, int>>{{5, 8}, {4, 7}, {5, 10}, {5, 10}}));
    EXPECT_EQ(racers[0].get(A::Luck), 5);
    EXPECT_EQ(dice.asked.size(), 8u * 4);
  }
}

}  // namespace
}  // namespace leagues
