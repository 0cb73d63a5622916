// The Legendary league's draws over many seeds of the game's own generator:
// each racer's speed picks its tier, and every other attribute stays in the
// tier's range and reaches both of its ends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/colours.h"
#include "engine/random.h"
#include "leagues/obj_leg.h"
#include "tests/leagues/random_dice.h"

namespace leagues {
namespace {

using testing::RandomDice;

using A = Attribute;
constexpr int kSeeds = 600;

std::vector<RacerDraw> drawWithSeed(int stage, std::uint64_t seed) {
  return testing::drawWithSeed(legendaryTable(), stage, seed);
}

struct Range {
  int lo, hi;
};
// One speed's ranges: luck, focus, attraction, caution, intelligence.
struct Tier {
  int speed;
  Range luck, focus, attraction, caution, intelligence;
};
struct StageCase {
  const char* name;
  int stage;
  std::vector<Tier> tiers;  // one per speed the stage draws
};
void PrintTo(const StageCase& c, std::ostream* os) {
  *os << c.name;
}

Range rangeOf(const Tier& t, A a) {
  switch (a) {
    case A::Luck:
      return t.luck;
    case A::Focus:
      return t.focus;
    case A::Attraction:
      return t.attraction;
    case A::Caution:
      return t.caution;
    case A::Intelligence:
      return t.intelligence;
    case A::Speed:
      return {t.speed, t.speed};
  }
  return {};
}

class LegendaryDraws : public ::testing::TestWithParam<StageCase> {};

TEST_P(LegendaryDraws, EachRacersSpeedPicksItsTierWhoseRangesAreReachedEndToEnd) {
  const StageCase& c = GetParam();
  std::map<int, const Tier*> bySpeed;
  for (const Tier& t : c.tiers) bySpeed[t.speed] = &t;
  // (speed, attribute) -> values seen
  std::map<std::pair<int, int>, std::map<int, int>> seen;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<RacerDraw> racers = drawWithSeed(c.stage, seed);
    ASSERT_EQ(racers.size(), 8u);
    for (const RacerDraw& r : racers) {
      SCOPED_TRACE(common::colour(static_cast<int>(&r - racers.data()) + 1).word);
      const int speed = r.get(A::Speed);
      ASSERT_TRUE(bySpeed.count(speed)) << "speed " << speed << " is outside the stage's range";
      for (int a = 0; a < kAttributes; ++a) {
        const auto attribute = static_cast<A>(a);
        ASSERT_TRUE(r.isSet(attribute)) << "every attribute is written, " << fieldName(attribute);
        const Range want = rangeOf(*bySpeed[speed], attribute);
        const int v = r.get(attribute);
        EXPECT_GE(v, want.lo) << fieldName(attribute) << " at speed " << speed;
        EXPECT_LE(v, want.hi) << fieldName(attribute) << " at speed " << speed;
        ++seen[{speed, a}][v];
      }
    }
  }
  for (const Tier& t : c.tiers) {
    for (int a = 0; a < kAttributes; ++a) {
      const Range want = rangeOf(t, static_cast<A>(a));
      const std::map<int, int>& values = seen[{t.speed, a}];
      EXPECT_TRUE(values.count(want.lo) && values.count(want.hi))
          << fieldName(static_cast<A>(a)) << " at speed " << t.speed << " never reached " << want.lo
          << " and " << want.hi;
    }
  }
}

// Luck, focus, attraction, caution and intelligence by speed, as the league's
// stages give them.
INSTANTIATE_TEST_SUITE_P(
    Stages, LegendaryDraws,
    ::testing::Values(StageCase{"Leg_01",
                                1,
                                {{7, {6, 8}, {5, 7}, {2, 10}, {2, 4}, {1, 5}},
                                 {8, {6, 7}, {6, 7}, {3, 10}, {3, 4}, {1, 5}},
                                 {9, {5, 7}, {6, 8}, {4, 10}, {3, 5}, {1, 5}}}},
                      StageCase{"Leg_02",
                                2,
                                {{5, {5, 7}, {5, 7}, {1, 4}, {7, 10}, {1, 5}},
                                 {6, {5, 6}, {5, 6}, {1, 6}, {7, 9}, {1, 5}},
                                 {7, {4, 6}, {4, 6}, {1, 8}, {6, 9}, {1, 5}},
                                 {8, {4, 5}, {4, 5}, {1, 10}, {6, 8}, {1, 5}}}},
                      StageCase{"Leg_03",
                                3,
                                {{5, {10, 10}, {5, 10}, {1, 10}, {5, 10}, {1, 5}},
                                 {6, {10, 10}, {5, 10}, {1, 10}, {5, 10}, {1, 5}},
                                 {7, {10, 10}, {5, 10}, {1, 10}, {5, 10}, {1, 5}},
                                 {8, {10, 10}, {5, 10}, {1, 10}, {5, 10}, {1, 5}}}},
                      StageCase{"Leg_04",
                                4,
                                {{6, {6, 8}, {5, 10}, {3, 8}, {6, 8}, {2, 4}},
                                 {7, {5, 7}, {3, 7}, {4, 9}, {5, 7}, {2, 4}},
                                 {8, {4, 7}, {1, 5}, {5, 10}, {5, 6}, {1, 5}}}},
                      StageCase{"Leg_05",
                                5,
                                {{5, {6, 8}, {6, 10}, {3, 10}, {5, 10}, {1, 5}},
                                 {6, {6, 7}, {5, 8}, {4, 10}, {5, 8}, {1, 5}},
                                 {7, {5, 7}, {3, 6}, {5, 10}, {5, 7}, {2, 4}}}},
                      StageCase{"Leg_06",
                                6,
                                {{6, {6, 8}, {5, 10}, {3, 5}, {6, 8}, {1, 5}},
                                 {7, {6, 7}, {6, 8}, {4, 6}, {5, 7}, {1, 5}},
                                 {8, {5, 6}, {6, 7}, {5, 10}, {5, 6}, {1, 5}}}},
                      StageCase{"Leg_07",
                                7,
                                {{5, {7, 7}, {7, 8}, {3, 9}, {3, 10}, {4, 5}},
                                 {6, {5, 5}, {4, 7}, {4, 9}, {5, 10}, {4, 5}}}},
                      StageCase{"Leg_08",
                                8,
                                {{5, {7, 8}, {5, 8}, {1, 10}, {7, 8}, {3, 4}},
                                 {6, {6, 8}, {6, 8}, {3, 10}, {6, 8}, {2, 4}},
                                 {7, {5, 7}, {7, 8}, {5, 10}, {6, 6}, {2, 5}}}},
                      StageCase{"Leg_09",
                                9,
                                {{5, {7, 8}, {3, 5}, {3, 10}, {6, 8}, {1, 5}},
                                 {6, {6, 8}, {3, 4}, {4, 10}, {5, 7}, {2, 4}},
                                 {7, {4, 5}, {2, 3}, {5, 10}, {3, 4}, {2, 5}}}},
                      StageCase{"Leg_10",
                                10,
                                {{6, {8, 8}, {5, 5}, {2, 7}, {3, 5}, {4, 5}},
                                 {7, {7, 7}, {6, 6}, {3, 8}, {3, 6}, {3, 5}},
                                 {8, {6, 6}, {7, 7}, {4, 10}, {4, 6}, {3, 4}},
                                 {9, {5, 5}, {8, 8}, {5, 10}, {5, 6}, {2, 4}}}}),
    [](const auto& info) { return std::string(info.param.name); });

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
  const std::vector<RacerDraw> r = drawStage(legendaryTable().stage(10)->draws, dice);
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
  drawStage(legendaryTable().stage(7)->draws, dice);
  // speed, focus, attraction, caution (luck fixed), then intelligence
  const std::vector<std::pair<int, int>> perRacer{{5, 6}, {4, 7}, {4, 9}, {5, 10}, {4, 5}};
  ASSERT_EQ(dice.asked.size(), 8 * perRacer.size());
  for (std::size_t i = 0; i < dice.asked.size(); ++i)
    EXPECT_EQ(dice.asked[i], perRacer[i % perRacer.size()]) << "roll " << i;
}

}  // namespace
}  // namespace leagues
