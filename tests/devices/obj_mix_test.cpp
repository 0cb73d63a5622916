#include "devices/obj_mix.h"

#include <gtest/gtest.h>

#include <limits>

#include "racers/stage_kinds.h"
#include "tests/devices/device_world.h"

namespace devices {
namespace {

using testing::DeviceWorld;
using testing::kRed;
using testing::place;

// A red racer heading right over a box of the given league and stage.
DeviceWorld boxUnderRacer(int league, int stage, std::map<std::string, std::string> racer) {
  return DeviceWorld({{"choice", league}, {"fase", stage}},
                     {place(kRed, 100, 100, std::move(racer)), place(ObjMix::kKind, 100, 100)});
}

TEST(ObjMix, AppliesItsRowLatchesAndLaunchesAtTheNewSpeed) {
  DeviceWorld w = boxUnderRacer(2, 5, {{"manSpeed", "8"}, {"manLucky", "2"}, {"pos", "4"}});
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "manSpeed"), 3);
  EXPECT_EQ(w.get(kRed, "manLucky"), 6);
  EXPECT_EQ(w.get(kRed, "manFoco"), 6);
  EXPECT_EQ(w.get(kRed, "manColision"), 1);
  const engine::Instance& racer = w.of(kRed);
  EXPECT_DOUBLE_EQ(racer.speed, 3);
  EXPECT_DOUBLE_EQ(racer.direction, 0);
}

TEST(ObjMix, ALatchedRacerPassesUnchangedAndIsNotRelaunched) {
  DeviceWorld w = boxUnderRacer(2, 5, {{"manSpeed", "8"}, {"pos", "4"}, {"manColision", "1"}});
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "manSpeed"), 8);
  EXPECT_EQ(w.get(kRed, "manLucky"), 0);
  EXPECT_DOUBLE_EQ(w.of(kRed).speed, 0);
}

// A box acts again on a racer whose latch was cleared: the row applies once
// per pass, and a set stays a set.
TEST(ObjMix, ActsAgainAfterTheLatchIsCleared) {
  const struct {
    int league, stage;
    const char* field;
    double before, after;
  } cases[] = {
      {3, 4, "manSpeed", 5, 7},
      {3, 4, "manFoco", 2, 8},
      {2, 5, "manSpeed", 8, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    DeviceWorld w =
        boxUnderRacer(c.league, c.stage, {{c.field, std::to_string(c.before)}, {"pos", "0"}});
    w.frames(1);
    w.set(kRed, "manColision", 0);
    w.frames(1);
    EXPECT_EQ(w.get(kRed, c.field), c.after);
  }
}

// Semiprofessional 6 takes 3 speed at every pass, without bound in its row;
// the box still leaves the racer able to move.
TEST(ObjMix, NeverTakesSpeedBelowOne) {
  DeviceWorld w = boxUnderRacer(4, 6, {{"manSpeed", "5"}, {"pos", "0"}});
  const double expected[] = {2, 1, 1};
  for (double speed : expected) {
    w.set(kRed, "manColision", 0);
    w.frames(1);
    EXPECT_EQ(w.get(kRed, "manSpeed"), speed);
  }
}

TEST(ObjMix, ARacerWithoutHeadingGetsTheRowAndTheLatchButStaysPut) {
  DeviceWorld w = boxUnderRacer(2, 5, {{"manSpeed", "8"}});
  const double x = w.of(kRed).x;
  w.frames(2);
  EXPECT_EQ(w.get(kRed, "manSpeed"), 3);
  EXPECT_EQ(w.get(kRed, "manColision"), 1);
  EXPECT_DOUBLE_EQ(w.of(kRed).x, x);
}

TEST(ObjMix, ChangedIntelligenceKeepsTheLearningThreshold) {
  // Advanced 10 box 2 raises intelligence.
  DeviceWorld w({{"choice", 6}, {"fase", 10}},
                {place(kRed, 100, 100, {{"manInt", "2"}, {"limit", "8"}}),
                 place(ObjMix::kKind, 100, 100, {{"ID", "2"}})});
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "manInt"), 3);
  EXPECT_EQ(w.get(kRed, "limit"), 8);
}

// Boxes take their numbers in creation order; a third box in Average 1 has
// no row and only latches and relaunches.
TEST(ObjMix, NumbersBoxesInCreationOrder) {
  DeviceWorld w({{"choice", 3}, {"fase", 1}, {"quant", 1}},
                {place(kRed, 400, 100, {{"manSpeed", "4"}, {"manFoco", "7"}, {"pos", "1"}}),
                 place(ObjMix::kKind, 100, 100), place(ObjMix::kKind, 200, 100),
                 place(ObjMix::kKind, 400, 100)});
  EXPECT_EQ(w.get(ObjMix::kKind, "ID", 0), 1);
  EXPECT_EQ(w.get(ObjMix::kKind, "ID", 1), 2);
  EXPECT_EQ(w.get(ObjMix::kKind, "ID", 2), 3);
  EXPECT_EQ(w.ini("quant"), 4);
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "manSpeed"), 4);
  EXPECT_EQ(w.get(kRed, "manFoco"), 7);
  EXPECT_EQ(w.get(kRed, "manColision"), 1);
  EXPECT_DOUBLE_EQ(w.of(kRed).speed, 4);
  EXPECT_DOUBLE_EQ(w.of(kRed).direction, 270);
}

TEST(ObjMix, LabelsFollowTheLanguage) {
  for (double idioma : {0.0, 1.0}) {
    DeviceWorld w({{"idioma", idioma}}, {place(ObjMix::kKind, 100, 100)});
    const auto& box = static_cast<ObjMix&>(w.of(ObjMix::kKind));
    EXPECT_EQ(box.stt[0], idioma == 0 ? "VEL" : "SPE");
    EXPECT_EQ(box.stt[1], idioma == 0 ? "SOR" : "LUC");
    EXPECT_EQ(box.stt[5], "INT");
  }
}

// The race controller sets the counter back at a restart, so each box keeps
// its number, and with it its row.
TEST(ObjMix, KeepsItsNumberAcrossARestart) {
  const app::ScriptEvent space = app::ScriptEvent::keyPress(2, engine::Key::Space);
  DeviceWorld w({{"choice", 3}, {"fase", 1}},
                {place(racers::kChegada.name, 1100, 600), place(ObjMix::kKind, 100, 100),
                 place(ObjMix::kKind, 200, 100)},
                {space});
  w.frames(3);
  ASSERT_EQ(w.rt().roomChanges().size(), 2u);
  EXPECT_EQ(w.get(ObjMix::kKind, "ID", 0), 1);
  EXPECT_EQ(w.get(ObjMix::kKind, "ID", 1), 2);
  EXPECT_EQ(w.ini("quant"), 3);
}

// Hand-edited numbers far out of range: the box reads them held to the range
// of an int, and its counter moves on without wrapping round.
TEST(ObjMix, ReadsNumbersOutOfRangeHeldToAnInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  const struct {
    const char* name;
    std::map<std::string, double> file;
    const char* field;
    int read;
    double quantAfter;
  } cases[] = {
      {"counter at the largest int", {{"quant", kMost}}, "ID", kMost, 2147483648.0},
      {"counter beyond a long", {{"quant", 1e20}}, "ID", kMost, 2147483648.0},
      {"counter far below zero", {{"quant", -1e12}}, "ID", kLeast, -2147483647.0},
      {"league beyond an int", {{"choice", 1e10}}, "choice", kMost, 2},
      {"stage far below zero", {{"fase", -1e10}}, "fase", kLeast, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceWorld w(c.file, {place(ObjMix::kKind, 100, 100)});
    EXPECT_EQ(w.get(ObjMix::kKind, c.field), c.read);
    EXPECT_EQ(w.ini("quant"), c.quantAfter);
  }
}

}  // namespace
}  // namespace devices
