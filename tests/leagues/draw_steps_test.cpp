// The notation the league tables are written in, driven by dice whose rolls
// are known, so each case shows which draws a racer made and in what order.
#include "leagues/draw_steps.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <utility>
#include <vector>

namespace leagues {
namespace {

using A = Attribute;

// Hands out the given rolls in order and records every range asked for.
class ScriptedDice : public Dice {
 public:
  explicit ScriptedDice(std::vector<int> rolls) : rolls_(rolls.begin(), rolls.end()) {}
  int roll(int lo, int hi) override {
    asked.emplace_back(lo, hi);
    if (rolls_.empty()) return lo;
    const int v = rolls_.front();
    rolls_.pop_front();
    return v;
  }
  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> rolls_;
};

TEST(DrawSteps, RacersDrawInColourOrderEachFinishingBeforeTheNext) {
  const StageDraws stage{{range(A::Speed, 3, 7), range(A::Luck, 1, 4)}, {}};
  ScriptedDice dice({5, 2, 7, 4});
  const std::vector<RacerDraw> r = drawStage(stage, 2, dice);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].get(A::Speed), 5);
  EXPECT_EQ(r[0].get(A::Luck), 2);
  EXPECT_EQ(r[1].get(A::Speed), 7);
  EXPECT_EQ(r[1].get(A::Luck), 4);
  EXPECT_EQ(dice.asked, (std::vector<std::pair<int, int>>{{3, 7}, {1, 4}, {3, 7}, {1, 4}}));
}

TEST(DrawSteps, UnsetAttributesKeepTheRacersDefaultsAndAreNotWritten) {
  const StageDraws stage{{fixed(A::Speed, 6)}, {}};
  ScriptedDice dice({});
  const RacerDraw r = drawStage(stage, 1, dice).at(0);
  EXPECT_TRUE(r.isSet(A::Speed));
  EXPECT_FALSE(r.isSet(A::Attraction));
  EXPECT_EQ(r.get(A::Attraction), 10);
  EXPECT_EQ(r.get(A::Caution), 0);
  EXPECT_TRUE(dice.asked.empty());
}

// A chain tests the values the racer holds at that point; `otherwise` takes
// the rest, a sub-tier works the same way, and a racer that meets no test
// gets none of the chain's steps.
struct TierCase {
  const char* name;
  std::vector<int> rolls;  // speed first, then what the tier draws
  int luck, focus;         // 0: not set
};
void PrintTo(const TierCase& c, std::ostream* os) {
  *os << c.name;
}

const Steps kTiered{
    range(A::Speed, 3, 9),
    chain({
        whenEither(is(A::Speed, 3), is(A::Speed, 4),
                   {range(A::Luck, 5, 8), chain({when(atLeast(A::Luck, 7), {fixed(A::Focus, 9)}),
                                                 otherwise({fixed(A::Focus, 2)})})}),
        when(below(A::Speed, 7), {range(A::Luck, 1, 4)}),
        when(atMost(A::Speed, 8), {fixed(A::Luck, 1), derived(A::Focus, 12, {A::Speed, A::Luck})}),
    }),
};

class DrawTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(DrawTiers, TakeTheFirstTierThatHolds) {
  const TierCase& c = GetParam();
  ScriptedDice dice(c.rolls);
  const RacerDraw r = drawStage(StageDraws{kTiered, {}}, 1, dice).at(0);
  EXPECT_EQ(r.isSet(A::Luck) ? r.get(A::Luck) : 0, c.luck);
  EXPECT_EQ(r.isSet(A::Focus) ? r.get(A::Focus) : 0, c.focus);
}

INSTANTIATE_TEST_SUITE_P(Chains, DrawTiers,
                         ::testing::Values(TierCase{"Speed3LuckySubTier", {3, 7}, 7, 9},
                                           TierCase{"Speed4SubTierOtherwise", {4, 5}, 5, 2},
                                           TierCase{"Speed5Below7", {5, 3}, 3, 0},
                                           TierCase{"Speed8DerivedFocus", {8}, 1, 3},
                                           TierCase{"Speed9MeetsNoTest", {9}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawSteps, RotationDrawsOnceBeforeAnyRacerAndGivesEachEntryOnce) {
  const StageDraws stage{{rotation(A::Speed, {5, 6, 7, 8}), range(A::Caution, 1, 4)}, {}};
  ScriptedDice dice({3, 1, 2, 3, 4});
  const std::vector<RacerDraw> r = drawStage(stage, 4, dice);
  EXPECT_EQ(dice.asked.front(), (std::pair<int, int>{1, 4}));
  // r = 3: RED 7, BLUE 8, YELLOW 5, GREEN 6.
  EXPECT_EQ(r[0].get(A::Speed), 7);
  EXPECT_EQ(r[1].get(A::Speed), 8);
  EXPECT_EQ(r[2].get(A::Speed), 5);
  EXPECT_EQ(r[3].get(A::Speed), 6);
  EXPECT_EQ(r[3].get(A::Caution), 4);
}

TEST(DrawSteps, ARacerWithStepsOfItsOwnDrawsThoseInItsTurn) {
  const StageDraws stage{{range(A::Speed, 4, 6)}, {{1, {fixed(A::Speed, 9)}}}};
  ScriptedDice dice({4, 6});
  const std::vector<RacerDraw> r = drawStage(stage, 3, dice);
  EXPECT_EQ(r[0].get(A::Speed), 9);
  EXPECT_EQ(r[1].get(A::Speed), 4);
  EXPECT_EQ(r[2].get(A::Speed), 6);
}

}  // namespace
}  // namespace leagues
