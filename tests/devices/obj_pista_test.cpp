/*
 * Places a racer directly on a crossing in a small simulated room, runs frames and reads the
 * racer's named fields back. The helpers build both sides: the racer carries its caution and roll,
 * and the crossing carries the respawn point, marker position and roll flag. Because the flag can
 * be preset, outcomes that depend on the roll are exact, while the tests that let the crossing
 * draw check only its range or that it stays the same. The cases follow a racer from waiting
 * through release to crossing or respawning, then cover failure counting, the shared flag, latched
 * racers and the marker.
 */
#include "devices/obj_pista.h"

#include <gtest/gtest.h>

#include <string>

#include "common/colours.h"
#include "racers/stage_kinds.h"
#include "tests/devices/device_world.h"

namespace devices {
namespace {

using testing::DeviceWorld;
using testing::kRed;
using testing::place;

constexpr const char* kCrossing = ObjPista::kKind;
constexpr double kRespawnAtX = 600, kRespawnAtY = 500;
// These are the flag's field names for colour 1, red, and colour 2, blue; each colour has a flag
// of its own.
const std::string kRedRollDrawn = racers::colourField(racers::kCrossingRolled, common::colour(1));
const std::string kBlueRollDrawn = racers::colourField(racers::kCrossingRolled, common::colour(2));

engine::InstanceSpec racerAtKerb(int caution, int roll) {
  return place(kRed, 100, 100,
               {{"manCaut", std::to_string(caution)},
                {"numRandom", std::to_string(roll)},
                {"manSpeed", "4"},
                {"pos", "4"}});
}

// A crossing whose stage settings are written and whose roll for red is
// already drawn, so the test picks the roll.
engine::InstanceSpec crossing(double x, bool rollDrawn = true) {
  return place(kCrossing, x, 100,
               {{racers::kRespawnX.name, std::to_string(kRespawnAtX)},
                {racers::kRespawnY.name, std::to_string(kRespawnAtY)},
                {racers::kRespawnHeading.name, "1"},
                {racers::kRespawnMarkerX.name, "594"},
                {racers::kRespawnMarkerY.name, "494"},
                {kRedRollDrawn, rollDrawn ? "1" : "0"}});
}

// The racer waits 30 ticks per caution point, then gets across on a roll
// strictly below nine times its caution.
TEST(ObjPista, WaitsByCautionThenCrossesOrIsRunOver) {
  // The pairs sit on either side of the strict bound: caution 10 gives 90, so 89 crosses and 90
  // does not. Caution 0 gives 0, so even a roll of 1 fails.
  const struct {
    int caution, roll;
    bool crosses;
  } cases[] = {{1, 8, true}, {1, 9, false}, {10, 89, true}, {10, 90, false}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "caution " << c.caution << " roll " << c.roll);
    DeviceWorld w({}, {racerAtKerb(c.caution, c.roll), crossing(100)});
    const int wait = 30 * c.caution;
    // Caution 0 makes the wait 0, leaving no waiting phase to observe; the racer is released on
    // its first frame.
    if (wait > 1) {
      w.frames(wait - 1);
      EXPECT_EQ(w.get(kRed, "pista"), 1);
      EXPECT_DOUBLE_EQ(w.of(kRed).speed, 0);
      EXPECT_EQ(w.get(kRed, "manColision"), 0);
      w.frames(1);
    } else {
      w.frames(1);
    }
    EXPECT_EQ(w.get(kRed, "pista"), 0);
    EXPECT_EQ(w.get(kRed, "manColision"), 1);
    const engine::Instance& racer = w.of(kRed);
    // Both outcomes give the racer its manSpeed back after the stop.
    EXPECT_DOUBLE_EQ(racer.speed, 4);
    if (c.crosses) {
      EXPECT_EQ(w.get(kRed, "pos"), 4);
      EXPECT_DOUBLE_EQ(racer.direction, 0);
      EXPECT_EQ(w.get(kRed, "contCaut"), 0);
    } else {
      // The new heading comes from the crossing's respawn setting of 1, which replaces the racer's
      // own 4 and turns it to 270 degrees.
      EXPECT_EQ(w.get(kRed, "pos"), 1);
      EXPECT_DOUBLE_EQ(racer.direction, 270);
      EXPECT_DOUBLE_EQ(racer.x, kRespawnAtX);
      EXPECT_DOUBLE_EQ(racer.y, kRespawnAtY);
      EXPECT_EQ(w.get(kRed, "contCaut"), 1);
    }
  }
}

TEST(ObjPista, CountsARunOverOnceAndLearnsOnlyAtTheThreshold) {
  // Learning needs the new count to equal the limit: 2 failures become 3 and match 3, whereas 3
  // become 4 and have passed it.
  const struct { int failuresBefore, limit, upgrade; } cases[] = {{0, 1, 1}, {2, 3, 1}, {3, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "failures " << c.failuresBefore << " limit " << c.limit);
    auto racer = racerAtKerb(1, 100);
    racer.settings["contCaut"] = std::to_string(c.failuresBefore);
    racer.settings["limit"] = std::to_string(c.limit);
    racer.settings["manSpeed"] = "0";  // stays on the respawn point
    DeviceWorld w({}, {racer, crossing(100)});
    // The wait is 30 frames at caution 1, so 40 leave ten more in which a second count would show.
    w.frames(40);
    EXPECT_EQ(w.get(kRed, "contCaut"), c.failuresBefore + 1);
    EXPECT_EQ(w.get(kRed, "upgradeCaut"), c.upgrade);
  }
}

// One roll serves every crossing of the room until a cell reset clears it.
TEST(ObjPista, SharesTheRollFlagAcrossCrossings) {
  DeviceWorld w({}, {racerAtKerb(5, 0), crossing(100, false), crossing(400, false)});
  w.frames(1);
  // The racer starts with a roll of 0, outside the drawn range, so a value of at least 1 proves a
  // draw took place.
  const double roll = w.get(kRed, "numRandom");
  EXPECT_GE(roll, 1);
  EXPECT_LE(roll, 100);
  EXPECT_EQ(w.get(kCrossing, kRedRollDrawn, 0), 1);
  EXPECT_EQ(w.get(kCrossing, kRedRollDrawn, 1), 1);
  EXPECT_EQ(w.get(kCrossing, kBlueRollDrawn, 1), 0);
  // At the second crossing the first roll still holds.
  w.set(kRed, "manColision", 0);
  // Latch and wait timer are cleared so that the racer meets the second crossing as a fresh
  // arrival; only the roll and its flags carry over.
  w.set(kRed, "time_Vermelho", 0);
  w.of(kRed).setPosition(400, 100);
  w.frames(1);
  EXPECT_EQ(w.get(kRed, "numRandom"), roll);
}

TEST(ObjPista, ALatchedRacerIsRolledButWalksAcross) {
  auto racer = racerAtKerb(5, 0);
  racer.settings["manColision"] = "1";
  DeviceWorld w({}, {racer, crossing(100, false)});
  w.frames(1);
  EXPECT_GE(w.get(kRed, "numRandom"), 1);
  EXPECT_EQ(w.get(kRed, "pista"), 0);
  EXPECT_EQ(w.get(kRed, "time_Vermelho"), 0);
}

TEST(ObjPista, EveryCrossingDrawsTheOneRespawnMarker) {
  DeviceWorld w({}, {crossing(100), crossing(400)});
  w.frames(1);
  int markers = 0;
  for (const engine::DrawCall& call : w.draws()) {
    if (call.type != engine::DrawCall::Type::Sprite || call.sprite != ObjPista::kMarkerSprite)
      continue;
    ++markers;
    EXPECT_EQ(call.x, 594);
    EXPECT_EQ(call.y, 494);
  }
  EXPECT_EQ(markers, 2);
}

}  // namespace
}  // namespace devices
