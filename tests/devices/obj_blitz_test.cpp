/*
 * Runs officers and racers in a headless room and checks when a racer is held, how long the hold
 * lasts and what it leaves behind. Most tests stand the racers on the officer with their rolls
 * already drawn, so the outcome does not hang on chance. The results are read from the racer's
 * state and counters and from the officer's luta and parada, so the frame counts in the tests are
 * exact.
 */
#include "devices/obj_blitz.h"

#include <gtest/gtest.h>

#include <string>

#include "common/colours.h"
#include "racers/stage_kinds.h"
#include "tests/devices/device_world.h"

namespace devices {
namespace {

using testing::DeviceWorld;
using testing::kBlue;
using testing::kRed;
using testing::place;

constexpr const char* kOfficer = ObjBlitz::kKind;
// The officer keeps one flag per colour telling that the racer's roll is drawn. Colour 1 goes with
// the red racer and colour 2 with the blue one.
const std::string kRedRolled = racers::colourField(racers::kOfficerRolled, common::colour(1));
const std::string kBlueRolled = racers::colourField(racers::kOfficerRolled, common::colour(2));

// A racer on the officer whose roll is already drawn, so the test picks it.
engine::InstanceSpec racerOn(const char* kind, int attraction, int roll, int speed = 3) {
  return place(kind, 100, 100,
               {{"manAtrat", std::to_string(attraction)},
                {"numRandom", std::to_string(roll)},
                {"manSpeed", std::to_string(speed)},
                {"pos", "4"}});
}

engine::InstanceSpec officerWithRollsDrawn() {
  // With both flags at 1 the officer draws no new roll and uses the numRandom set by racerOn.
  return place(kOfficer, 100, 100, {{kRedRolled, "1"}, {kBlueRolled, "1"}});
}

TEST(ObjBlitz, HoldsWhenTheRollIsAtMostSevenTimesAttraction) {
  // The cases sit on both sides of the limit: attraction 10 gives 7 * 10 = 70, so 70 holds and 71
  // passes, and attraction 1 puts the limit at 7.
  const struct {
    int attraction, roll, state;
  } cases[] = {
      {10, 70, ObjBlitz::kHeld},
      {10, 71, ObjBlitz::kReleased},
      {1, 7, ObjBlitz::kHeld},
      {1, 8, ObjBlitz::kReleased},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "attraction " << c.attraction << " roll " << c.roll);
    DeviceWorld w({}, {racerOn(kRed, c.attraction, c.roll), officerWithRollsDrawn()});
    w.frames(1);
    EXPECT_EQ(w.get(kRed, "RED"), c.state);
    EXPECT_EQ(w.get(kRed, "manColision"), 1);
    EXPECT_EQ(w.get(kRed, "contAtrat"), c.state == ObjBlitz::kHeld ? 1 : 0);
    EXPECT_DOUBLE_EQ(w.of(kRed).speed, c.state == ObjBlitz::kHeld ? 0 : 3);
  }
}

TEST(ObjBlitz, AHoldLastsOneHundredAndFiftyTicks) {
  DeviceWorld w({}, {racerOn(kRed, 10, 1), officerWithRollsDrawn()});
  w.frames(1);
  EXPECT_EQ(w.get(kOfficer, "luta"), 1);
  EXPECT_EQ(w.get(kOfficer, "parada"), 0);
  // parada follows luta one frame later, so the officer counts as busy only from the second frame
  // of a hold.
  w.frames(1);
  EXPECT_EQ(w.get(kOfficer, "parada"), 1);
  // 1 + 1 + 147 = 149 frames have run, the last one in which the racer is still held. The next
  // frame is the 150th and frees it.
  w.frames(147);
  EXPECT_EQ(w.get(kRed, "RED"), ObjBlitz::kHeld);
  EXPECT_EQ(w.get(kRed, "time_Vermelho"), 149);
  EXPECT_DOUBLE_EQ(w.of(kRed).speed, 0);
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "RED"), ObjBlitz::kReleased);
  EXPECT_DOUBLE_EQ(w.of(kRed).speed, 3);
  EXPECT_DOUBLE_EQ(w.of(kRed).direction, 0);
  EXPECT_EQ(w.get(kOfficer, "parada"), 0);
  EXPECT_EQ(w.get(kOfficer, "luta"), 0);
  // The count went up when the hold began, and the release does not add to it.
  EXPECT_EQ(w.get(kRed, "contAtrat"), 1);
}

TEST(ObjBlitz, RollsEveryRacerThatReachesItInTheFrameOfAHold) {
  // Both rolls are below the limit of 70. Red's hold does not shield blue, as parada is still 0 in
  // the first frame.
  DeviceWorld w({}, {racerOn(kRed, 10, 5), racerOn(kBlue, 10, 6), officerWithRollsDrawn()});
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "RED"), ObjBlitz::kHeld);
  EXPECT_EQ(w.get(kBlue, "BLUE"), ObjBlitz::kHeld);
  EXPECT_EQ(w.get(kBlue, "contAtrat"), 1);
}

// A racer that reaches a busy officer walks past untested; if it still
// stands there when the officer is freed, it is rolled then.
TEST(ObjBlitz, ABusyOfficerLetsNewcomersByUntested) {
  // Blue starts far away and its flag is left unset, so a change of the flag shows when the
  // officer rolls it.
  DeviceWorld w({}, {racerOn(kRed, 10, 1), place(kBlue, 600, 600, {{"pos", "4"}}),
                     place(kOfficer, 100, 100, {{kRedRolled, "1"}})});
  // Two frames are needed for parada to reach 1 before blue is moved onto the officer.
  w.frames(2);
  w.of(kBlue).setPosition(100, 100);
  w.frames(1);
  EXPECT_EQ(w.get(kBlue, "BLUE"), 0);
  EXPECT_EQ(w.get(kBlue, "manColision"), 0);
  EXPECT_EQ(w.get(kOfficer, kBlueRolled), 0);
  // 2 + 1 + 146 = 149 frames, so red is still held and blue is still not rolled.
  w.frames(146);
  EXPECT_EQ(w.get(kOfficer, kBlueRolled), 0);
  w.frames(1);  // red's hold ends and frees the officer before blue's turn
  EXPECT_EQ(w.get(kOfficer, kBlueRolled), 1);
  // Blue's roll is drawn at random here, so it may be held or released, and only the untouched
  // state 0 is ruled out.
  EXPECT_NE(w.get(kBlue, "BLUE"), 0);
}

// A racer that passed and stands on the officer frees it in every frame; the
// racer it holds stays held until its own time is up.
TEST(ObjBlitz, APassedRacerFreesTheOfficerButNotTheHeldOne) {
  // Blue's roll of 100 is above its limit of 70, so it passes, and speed 0 keeps it standing on
  // the officer.
  DeviceWorld w({}, {racerOn(kRed, 10, 1), racerOn(kBlue, 10, 100, 0), officerWithRollsDrawn()});
  w.frames(3);
  EXPECT_EQ(w.get(kOfficer, "parada"), 0);
  EXPECT_EQ(w.get(kOfficer, "luta"), 0);
  EXPECT_EQ(w.get(kRed, "RED"), ObjBlitz::kHeld);
  EXPECT_EQ(w.get(kRed, "contAtrat"), 1);
  // 3 + 147 = 150 frames: red's hold keeps its full length although the officer was freed early.
  w.frames(147);
  EXPECT_EQ(w.get(kRed, "RED"), ObjBlitz::kReleased);
}

TEST(ObjBlitz, ALatchedRacerIsRolledButNeitherHeldNorPassed) {
  // Red starts with manColision at 1 and the officer's flag is unset, so the officer draws the
  // roll itself. Its value is random, and only the range 1 to 100 can be checked.
  DeviceWorld w(
      {}, {place(kRed, 100, 100, {{"manColision", "1"}, {"pos", "4"}}), place(kOfficer, 100, 100)});
  w.frames(1);
  const double roll = w.get(kRed, "numRandom");
  EXPECT_GE(roll, 1);
  EXPECT_LE(roll, 100);
  EXPECT_EQ(w.get(kOfficer, kRedRolled), 1);
  EXPECT_EQ(w.get(kRed, "RED"), 0);
}

// The pending step is set only when the failures equal the threshold.
TEST(ObjBlitz, LearnsOnlyAtTheThreshold) {
  // The hold adds one failure before the comparison: 1 + 1 equals the limit 2 and sets the step,
  // while 2 + 1 is already past it and does not.
  const struct {
    int failuresBefore, limit, upgrade;
  } cases[] = {{0, 1, 1}, {1, 2, 1}, {2, 2, 0}, {3, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "failures " << c.failuresBefore << " limit " << c.limit);
    auto racer = racerOn(kRed, 10, 1);
    racer.settings["contAtrat"] = std::to_string(c.failuresBefore);
    racer.settings["limit"] = std::to_string(c.limit);
    DeviceWorld w({}, {racer, officerWithRollsDrawn()});
    // 150 frames cover a whole hold, including the frame that releases the racer.
    w.frames(150);
    EXPECT_EQ(w.get(kRed, "contAtrat"), c.failuresBefore + 1);
    EXPECT_EQ(w.get(kRed, "upgradeAtrat"), c.upgrade);
  }
}

TEST(ObjBlitz, NumbersOfficersFromTheirCounter) {
  // The counter starts at 1 in the ini file. The officers take 1 and 2 in creation order, and 3 is
  // left for the next one.
  DeviceWorld w({{"contador", 1}}, {place(kOfficer, 100, 100), place(kOfficer, 300, 100)});
  EXPECT_EQ(w.get(kOfficer, "ID", 0), 1);
  EXPECT_EQ(w.get(kOfficer, "ID", 1), 2);
  EXPECT_EQ(w.ini("contador"), 3);
}

}  // namespace
}  // namespace devices
