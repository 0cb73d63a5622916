// The racer kind: its fields, the speed rescale and its suspensions, the
// learning step and the motion primitives.
#include <gtest/gtest.h>

#include <map>

#include "engine/fields.h"
#include "tests/racers/racer_world.h"

namespace {

using racerstest::openRoom;
using racerstest::RacerWorld;

// Every field the racer lists, by name.
class FieldNames : public engine::Fields {
 public:
  // Numbers of both types go into one map, where two fields listed under the same name would
  // collapse into one entry and lower the count.
  void operator()(std::string_view n, double& v) override { values[std::string(n)] = v; }
  void operator()(std::string_view n, int& v) override { values[std::string(n)] = v; }
  // Text and array fields are ignored, so the expected count of 35 covers single numbers only.
  void operator()(std::string_view, std::string&) override {}
  void operator()(std::string_view, std::span<double>) override {}
  void operator()(std::string_view, std::span<int>) override {}
  void operator()(std::string_view, std::span<std::string>) override {}
  std::map<std::string, double> values;
};

TEST(RacerKind, ListsItsFieldsUnderTheirColourNamesWithTheirCreateValues) {
  RacerWorld w(openRoom({{"obj_BolaVermelha", 100, 100, {}}, {"obj_BolaRoxa", 200, 100, {}}}));
  FieldNames red, purple;
  w.racer(1).fields(red);
  w.racer(6).fields(purple);
  // The endings differ between families, c1_Vermelha but time_Vermelho, so a field's name cannot
  // be built from one common colour suffix.
  for (const char* name :
       {"RED", "c1_Vermelha", "c2_Vermelha", "c4_Vermelha", "c8_Vermelha", "time_Vermelho"})
    EXPECT_EQ(red.values.count(name), 1u) << name;
  for (const char* name : {"PURPLE", "c1_Roxa", "c8_Roxa", "time_Roxo"})
    EXPECT_EQ(purple.values.count(name), 1u) << name;
  EXPECT_EQ(red.values.size(), 35u);
  for (const auto& [name, value] : red.values)
    EXPECT_EQ(value, name == "manAtrat" ? 10 : 0) << name;
  EXPECT_EQ(w.rt().kindId("obj_BolaVermelha"), 11);
  EXPECT_EQ(w.rt().kindId("obj_BolaBranca"), 18);
  EXPECT_EQ(w.race().bet.cont, 2);
}

struct Suspension {
  const char* what;
  int start;
  double colocacao, stop, police, pista;
  // True when the frame is expected to set speed back to manSpeed.
  bool rescaled;
};

// Each suspending case changes one value from the "racing" row, so a failure points to the
// condition that was not respected.
TEST(RacerKind, KeepsItsSpeedOnlyWhileNothingSuspendsIt) {
  const Suspension cases[] = {
      {"racing", 1, 0, 0, 0, 0, true},
      {"before the start", 0, 0, 0, 0, 0, false},
      {"arrived", 1, 1, 0, 0, 0, false},
      {"at a painting", 1, 0, 1, 0, 0, false},
      {"held by the police", 1, 0, 0, 1, 0, false},
      {"passed the police", 1, 0, 0, 2, 0, true},
      {"waiting to cross", 1, 0, 0, 0, 1, false},
  };
  for (const Suspension& c : cases) {
    RacerWorld w(openRoom({{"obj_BolaVermelha", 100, 100, {}}, {"obj_BolaAzul", 100, 200, {}}}));
    racers::ObjBola& r = w.racer();
    r.manSpeed = 6;
    // Chosen to differ from manSpeed, so that a kept speed (2.5) and a renewed one (6) can be told
    // apart.
    r.speed = 2.5;  // as the last cell or device left it
    w.race().bet.start = c.start;
    r.colocacao = c.colocacao;
    r.stop = c.stop;
    // Only 1 holds the racer back; 2 lets the speed be renewed, so the state cannot be treated as
    // a plain yes or no.
    r.policeState = c.police;
    r.pista = c.pista;
    w.frames(1);
    EXPECT_EQ(r.speed, c.rescaled ? 6 : 2.5) << c.what;
  }
}

struct Learning {
  int level;
  double luck, atrat;
  double luckAfter, atratAfter, pendingAfter, countAfter;
};

// A step raises manLucky and lowers manAtrat, in the first case 4 to 5 and 6 to 5. At the bounds,
// 10 and 1, the values stay but the flag and the count are still cleared, so no step is left
// waiting there. Below level 5 nothing is touched.
TEST(RacerKind, AppliesPendingStepsOnlyAtLevelFiveAndWithinBounds) {
  const Learning cases[] = {
      {5, 4, 6, 5, 5, 0, 0},    // one step each
      {5, 10, 1, 10, 1, 0, 0},  // at the bounds: spent all the same
      {4, 4, 6, 4, 6, 1, 3},    // below level 5 the flags wait
  };
  for (const Learning& c : cases) {
    RacerWorld w(openRoom({{"obj_BolaVermelha", 100, 100, {}}, {"obj_BolaAzul", 100, 200, {}}}));
    racers::ObjBola& r = w.racer();
    w.race().rules.complex = c.level;
    r.manLucky = c.luck;
    r.manAtrat = c.atrat;
    r.upgradeLucky = r.upgradeAtrat = 1;
    // Non-zero at the start so that the clearing of the count can be seen.
    r.contLucky = r.contAtrat = 3;
    w.frames(1);
    EXPECT_EQ(r.manLucky, c.luckAfter) << c.level << " " << c.luck;
    EXPECT_EQ(r.manAtrat, c.atratAfter);
    EXPECT_EQ(r.upgradeLucky, c.pendingAfter);
    EXPECT_EQ(r.contAtrat, c.countAfter);
  }
}

TEST(RacerKind, CountsFailuresTowardAStepByEquality) {
  RacerWorld w(openRoom({{"obj_BolaVermelha", 100, 100, {}}, {"obj_BolaAzul", 100, 200, {}}}));
  racers::ObjBola& r = w.racer();
  r.limit = 4;
  // No frame runs in this test, so nothing spends the flag: it is set when the count reaches 4 and
  // is still set after failures 5 and 6.
  for (int failure = 1; failure <= 6; ++failure) {
    r.fail(r.contFoco, r.upgradeFoco);
    EXPECT_EQ(r.upgradeFoco, failure >= 4 ? 1 : 0) << failure;
  }
  // The count is already 1 when it is first compared, so it never equals a limit of 0 and no step
  // comes. A comparison with "at least" would set the flag on the first failure.
  r.limit = 0;
  r.contCaut = 0;
  for (int failure = 1; failure <= 3; ++failure) r.fail(r.contCaut, r.upgradeCaut);
  EXPECT_EQ(r.upgradeCaut, 0);
}

TEST(RacerKind, MotionPrimitives) {
  RacerWorld w(openRoom({{"obj_BolaVermelha", 100, 100, {}}, {"obj_BolaAzul", 100, 200, {}}},
                        {{"obj_Wall", 112, 80, {{"xscale", "2"}, {"yscale", "4"}}}}));
  racers::ObjBola& r = w.racer();
  r.manSpeed = 5;
  // A heading outside 1 to 4 (the start before a league sets dir) keeps the motion.
  r.speed = 3;
  r.direction = 90;
  for (int bad : {0, 5, -1}) {
    r.head(bad);
    EXPECT_EQ(r.speed, 3);
    EXPECT_EQ(r.direction, 90);
    EXPECT_EQ(r.pos, 0);
  }
  r.launch();  // pos 0: nothing
  EXPECT_EQ(r.speed, 3);
  // Indexed by heading, with entry 0 as filler. Angles run counterclockwise from the right: down
  // is 270, left 180, up 90 and right 0.
  const double angles[] = {0, 270, 180, 90, 0};
  for (int h = 1; h <= 4; ++h) {
    r.head(h);
    EXPECT_EQ(r.direction, angles[h]);
    EXPECT_EQ(r.speed, 5);
    EXPECT_EQ(r.pos, h);
  }
  // A racer without speed must still take on the new direction, so direction cannot be derived
  // from the motion alone.
  r.manSpeed = 0;
  r.head(1);
  EXPECT_EQ(r.speed, 0);
  EXPECT_EQ(r.direction, 270);
  // The wall begins where the racer ends: the snap finds no room to move.
  r.pos = 4;
  r.snap();
  EXPECT_EQ(r.x, 100);
  // Halting leaves direction at 0, although head(1) had set 270, but keeps pos. The heading
  // survives the stop, and launch depends on it, as it does nothing at pos 0.
  r.halt();
  EXPECT_EQ(r.speed, 0);
  EXPECT_EQ(r.direction, 0);
  EXPECT_EQ(r.pos, 4);
}

}  // namespace
