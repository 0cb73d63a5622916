// The order of one frame: input, step, motion, animation, collisions, draw,
// draw_gui, then the pending room request.

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

// Two instances with different depths show which phases follow creation order and which follow
// depth. Input and step run a before b, while both draw phases run b first because its depth of 5
// puts it behind a.
TEST(FrameOrder, PhasesRunInOrderAndEachInCreationOrder) {
  World w;
  w.collide("obj_Probe", "obj_Other");
  engine::InputFrame in;
  in.pressed = {engine::Key::Space, engine::Key::Backspace, engine::Key::Enter};
  in.leftPressed = true;
  in.guiX = 105, in.guiY = 5;  // over b only
  // Input is keyed by frame number. The single frame() call below is frame 1, as the last check
  // confirms, so it receives these presses.
  w.events.frames[1] = in;
  // b is made overlapping by its motion only: the contact follows the move.
  w.start(room("r", {place("obj_Probe", 100, 0, {{"tag", "a"}}),
                     place("obj_Other", 100, 0, {{"tag", "b"}, {"depth", "5"}})}));
  // Set after start so that a begins the frame clear of b. Speed 95 along direction 0 takes a to x
  // 95, and its 10-pixel box then reaches past b's left edge at 100.
  w.probe("a").x = 0;
  w.probe("a").speed = 95;
  w.log.clear();
  ASSERT_TRUE(w.frame());
  // Backspace was pressed too but leaves no entry here. The instance under the pointer hears
  // leftPress before anyone hears globalLeftPress.
  EXPECT_EQ(w.log, (Strings{"a.keySpace", "b.keySpace", "a.keyEnter", "b.keyEnter", "b.leftPress",
                            "a.globalLeftPress", "b.globalLeftPress", "a.step", "b.step",
                            "a.touch.b", "b.draw", "a.draw", "b.drawGui", "a.drawGui"}));
  EXPECT_TRUE(w.rt().input().pressed(engine::Key::Backspace));
  EXPECT_EQ(w.rt().frameNumber(), 1);
}

TEST(FrameOrder, HiddenInstancesAreNeitherDrawnNorDrawnInTheGuiButStillStep) {
  World w;
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}, {"visible", "0"}}),
                     place("obj_Probe", 0, 0, {{"tag", "b"}})}));
  w.log.clear();
  w.frame();
  EXPECT_EQ(w.log, (Strings{"a.step", "b.step", "b.draw", "b.drawGui"}));
}

TEST(FrameOrder, MotionFollowsSpeedAndDirectionExactlyOnTheAxes) {
  struct Case {
    double direction, speed, x, y;
  };
  // Angles are in degrees, counter-clockwise from the right, and y grows downward, so 90 gives a
  // negative y. Angles outside 0 to 360 wrap: -90 acts as 270, and 450 as 90.
  const Case cases[] = {{0, 3, 3, 0},   {90, 3, 0, -3}, {180, 3, -3, 0},
                        {270, 3, 0, 3}, {-90, 2, 0, 2}, {450, 1, 0, -1}};
  for (const Case& c : cases) {
    World w;
    w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
    Probe& a = w.probe("a");
    a.direction = c.direction;
    a.speed = c.speed;
    w.frame();
    // Compared exactly on purpose: a plain cosine of 90 degrees leaves a residue near 1e-16, which
    // would fail here.
    EXPECT_EQ(a.x, c.x) << c.direction;
    EXPECT_EQ(a.y, c.y) << c.direction;
  }
  World w;
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  w.probe("a").moveTowards(3, -4, 5);  // a 3-4-5 triangle, upward
  w.frame();
  EXPECT_NEAR(w.probe("a").x, 3, 1e-9);
  EXPECT_NEAR(w.probe("a").y, -4, 1e-9);
}

// A zero-length path has no angle, so the old direction of 123 must give way to 0 while the speed
// is still taken.
TEST(FrameOrder, MovingTowardsItsOwnPositionHeadsAlongZero) {
  World w;
  w.start(room("r", {place("obj_Probe", 7, 7, {{"tag", "a"}})}));
  Probe& a = w.probe("a");
  a.direction = 123;
  a.moveTowards(7, 7, 2);
  EXPECT_EQ(a.direction, 0);
  EXPECT_EQ(a.speed, 2);
  a.moveTowards(7, 17, 1);  // straight down
  EXPECT_EQ(a.direction, 270);
}

TEST(FrameOrder, AnimationAdvancesByImageSpeedTimesSpriteSpeedAndWraps) {
  World w;  // spr_Strip: four frames at half speed
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}, {"sprite", "spr_Strip"}}),
                     place("obj_Probe", 0, 0,
                           {{"tag", "b"}, {"sprite", "spr_Strip"}, {"image_speed", "-2"}})}));
  // Nine frames at half speed move a by 9 * 0.5 = 4.5, less one lap of 4. For b it is 9 * 0.5 * -2
  // = -9, and three laps added give 3, so backward play also stays within 0 to 4.
  for (int i = 0; i < 9; ++i) w.frame();
  EXPECT_DOUBLE_EQ(w.probe("a").frame, 0.5);  // 4.5 wrapped
  EXPECT_DOUBLE_EQ(w.probe("b").frame, 3);    // -9 wrapped
}

TEST(FrameClock, TickFactorIsCappedAtTwoTicks) {
  struct Case {
    double micros, factor, fps;
  };
  // In the last case five ticks pass: the factor stops at 2, but the frame time and the rate of 6
  // per second still report the real duration.
  const Case cases[] = {{engine::kTickMicros, 1, 30},
                        {engine::kTickMicros / 2, 0.5, 60},
                        {engine::kTickMicros * 5, 2, 6}};
  for (const Case& c : cases) {
    World w;
    w.clock.micros = c.micros;
    w.start(room("r", {}));
    w.frame();
    EXPECT_DOUBLE_EQ(w.rt().frameMicros(), c.micros);
    EXPECT_DOUBLE_EQ(w.rt().tickFactor(), c.factor);
    EXPECT_NEAR(w.rt().fps(), c.fps, 1e-9);
  }
  World fixed;
  fixed.clock.micros = 1e6;
  // The fixed length replaces the clock. Its full second would otherwise hit the cap and give a
  // factor of 2.
  fixed.options.fixedFrameMicros = engine::kTickMicros;
  fixed.start(room("r", {}));
  fixed.frame();
  EXPECT_DOUBLE_EQ(fixed.rt().tickFactor(), 1);
}

}  // namespace
}  // namespace enginetest
