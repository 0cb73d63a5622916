#include "devices/obj_cannon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/devices/device_world.h"

namespace devices {
namespace {

using testing::DeviceWorld;
using testing::kBlue;
using testing::kRed;
using testing::place;

constexpr const char* kElbow = ObjCannon::kKind;

ObjCannon& elbow(DeviceWorld& w, int n = 0) {
  return static_cast<ObjCannon&>(w.of(kElbow, n));
}

// The league object's write of row k to every elbow.
void writeRow(DeviceWorld& w, int k, int mode, int caso, bool upward) {
  w.rt().each<ObjCannon>([&](ObjCannon& c) {
    c.mode[k] = mode;
    c.caso[k] = caso;
    (upward ? c.mais : c.menos)[k] = 1;
  });
}

// A racer arriving in the elbow as after a cell reset: latches clear.
void arrive(DeviceWorld& w, const char* racer, int heading) {
  engine::Instance& r = w.of(racer);
  r.setPosition(100, 100);
  w.set(racer, "manColision", 0);
  w.set(racer, "test", 0);
  w.set(racer, "pos", heading);
}

engine::InstanceSpec racerAway(const char* kind) {
  return place(kind, 800, 600, {{"manSpeed", "0"}});
}

// Services in different frames use the three exits in turn and start again;
// the entry is never an exit. Every entry side, both senses.
TEST(ObjCannon, SpreadsRacersOverItsExitsInOrderOfArrival) {
  const struct {
    int mode, first;
    bool upward;
    int exits[4];
  } cases[] = {
      {1, 2, true, {2, 3, 4, 2}},  {1, 4, false, {4, 3, 2, 4}}, {2, 1, true, {1, 3, 4, 1}},
      {2, 3, false, {3, 1, 4, 3}}, {3, 4, true, {4, 1, 2, 4}},  {3, 2, false, {2, 1, 4, 2}},
      {4, 3, true, {3, 1, 2, 3}},  {4, 1, false, {1, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " upward " << c.upward);
    DeviceWorld w({{"numb", 1}}, {racerAway(kRed), place(kElbow, 100, 100)});
    writeRow(w, 1, c.mode, c.first, c.upward);
    for (int exit : c.exits) {
      arrive(w, kRed, c.mode == 1 ? 3 : c.mode == 3 ? 1 : c.mode == 2 ? 4 : 2);
      w.frames(1);
      EXPECT_EQ(w.get(kRed, "pos"), exit);
      EXPECT_EQ(w.get(kRed, "test"), 1);
      EXPECT_EQ(w.get(kRed, "manColision"), 1);
    }
  }
}

TEST(ObjCannon, RacersServedInOneFrameShareAnExitAndTurnItOnce) {
  DeviceWorld w({}, {racerAway(kRed), racerAway(kBlue), place(kElbow, 100, 100)});
  writeRow(w, 1, 1, 2, true);
  arrive(w, kRed, 3);
  arrive(w, kBlue, 3);
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "pos"), 2);
  EXPECT_EQ(w.get(kBlue, "pos"), 2);
  EXPECT_EQ(elbow(w).luta[1], 3);
  w.frames(1);
  EXPECT_EQ(elbow(w).caso[1], 3);
  arrive(w, kRed, 3);
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "pos"), 3);
}

// A racer re-armed inside the cell without a cell reset keeps its exit: it is
// latched and sent on along its heading, and the elbow does not turn.
TEST(ObjCannon, ARearmedRacerIsRelaunchedWithoutANewExit) {
  DeviceWorld w({}, {place(kRed, 800, 600, {{"manSpeed", "5"}}), place(kElbow, 100, 100)});
  writeRow(w, 1, 4, 1, false);
  arrive(w, kRed, 2);
  w.frames(2);
  w.of(kRed).setPosition(100, 100);
  w.set(kRed, "manColision", 0);  // a re-arm marker leaves `test` at 1
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "pos"), 1);
  EXPECT_EQ(w.get(kRed, "manColision"), 1);
  EXPECT_EQ(elbow(w).caso[1], 3);
  EXPECT_EQ(elbow(w).luta[1], 3);
  EXPECT_DOUBLE_EQ(w.of(kRed).speed, 5);
  EXPECT_DOUBLE_EQ(w.of(kRed).direction, 270);
}

TEST(ObjCannon, ALatchedRacerIsOnlySnapped) {
  DeviceWorld w({}, {racerAway(kRed), place(kElbow, 100, 100)});
  writeRow(w, 1, 1, 2, true);
  arrive(w, kRed, 3);
  w.set(kRed, "manColision", 1);
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "pos"), 3);
  EXPECT_EQ(w.get(kRed, "test"), 0);
  EXPECT_EQ(elbow(w).luta[1], 0);
  EXPECT_DOUBLE_EQ(w.of(kRed).y, 90);  // snapped 10 pixels up, no wall in the way
}

TEST(ObjCannon, RowsDecideWhomItServes) {
  const struct {
    bool menos, mais;
    int exitAfter;  // 0: nobody served
  } cases[] = {{true, true, 4}, {false, true, 3}, {true, false, 4}, {false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "menos " << c.menos << " mais " << c.mais);
    DeviceWorld w({}, {racerAway(kRed), place(kElbow, 100, 100)});
    w.rt().each<ObjCannon>([&](ObjCannon& e) {
      e.mode[1] = 1;
      e.caso[1] = 2;
      e.menos[1] = c.menos;
      e.mais[1] = c.mais;
    });
    arrive(w, kRed, 3);
    w.frames(1);
    EXPECT_EQ(elbow(w).luta[1], c.exitAfter);
    EXPECT_EQ(w.get(kRed, "manColision"), c.exitAfter ? 1 : 0);
  }
}

TEST(ObjCannon, GoingStraightThroughTurnsThePictureOfTheRacer) {
  const struct {
    int caso;
    double angle;
  } cases[] = {{3, 90}, {2, 45}, {4, 45}};
  for (const auto& c : cases) {
    DeviceWorld w({}, {racerAway(kRed), place(kElbow, 100, 100)});
    writeRow(w, 1, 1, c.caso, true);
    arrive(w, kRed, 3);
    w.of(kRed).angle = 45;
    w.frames(1);
    EXPECT_EQ(w.of(kRed).angle, c.angle) << "exit " << c.caso;
  }
}

// The picture follows the exit one frame late: the first frame of a room
// shows frame 0 whatever its row.
TEST(ObjCannon, ThePictureLagsTheExitByOneFrame) {
  DeviceWorld w({}, {racerAway(kRed), place(kElbow, 100, 100)});
  writeRow(w, 1, 2, 4, false);  // left-right: frame 4
  auto drawnFrame = [&] {
    for (const engine::DrawCall& call : w.draws())
      if (call.sprite == ObjCannon::kSprite) return call.frame;
    return -1.0;
  };
  w.frames(1);
  EXPECT_EQ(drawnFrame(), 0);
  w.frames(1);
  EXPECT_EQ(drawnFrame(), 4);
  arrive(w, kRed, 4);  // served by exit 4; the next exit is 3 (left-top)
  w.frames(1);
  EXPECT_EQ(drawnFrame(), 4);
  w.frames(1);
  EXPECT_EQ(drawnFrame(), 4);  // the step took exit 3; the draw still shows 4
  w.frames(1);
  EXPECT_EQ(drawnFrame(), 3);
}

TEST(ObjCannon, ElbowsTurnIndependently) {
  DeviceWorld w({{"numb", 1}}, {racerAway(kRed), place(kElbow, 100, 100), place(kElbow, 400, 100)});
  EXPECT_EQ(elbow(w, 0).ID, 1);
  EXPECT_EQ(elbow(w, 1).ID, 2);
  EXPECT_EQ(w.ini("numb"), 3);
  writeRow(w, 1, 1, 2, true);
  writeRow(w, 2, 1, 2, true);
  arrive(w, kRed, 3);
  w.frames(2);
  EXPECT_EQ(elbow(w, 0).caso[1], 3);
  EXPECT_EQ(elbow(w, 1).caso[2], 2);
  EXPECT_EQ(elbow(w, 1).luta[2], 0);
}

}  // namespace
}  // namespace devices
