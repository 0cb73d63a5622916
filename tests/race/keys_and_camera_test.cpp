/*
 * Drives the whole game through scripted input and checks how the debug key, the on-screen
 * joystick and the camera square respond frame by frame. Each test queues its input on a RaceGame
 * before start(), then steps with runTo and reads the live objects. The expected numbers put the
 * pad's centre at (200, 520) with a reach of 100 pixels, and the camera tests push that same pad
 * to drive the square against its limits.
 */
#include <gtest/gtest.h>

#include "mazes/format/compiler.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze.h"
#include "race/obj_god.h"
#include "race/obj_joy.h"
#include "race_harness.h"
#include "racers/markers.h"
#include "racers/stage_kinds.h"

namespace race::testing {
namespace {

// Adds up the visible flags, so hidden markers count for nothing; withMarkers places four in all,
// as ObjPos2 stands there twice.
int visibleMarkers(RaceGame& g) {
  int n = 0;
  for (const char* kind :
       {racers::ObjMina::kKind, racers::ObjSprint::kKind, racers::ObjPos2::kKind})
    for (engine::Instance* i : g.rt().ofKind(g.rt().kindId(kind))) n += i->visible;
  return n;
}

TEST(DebugView, InsertShowsAndHidesTheMarkersWithTheDebugLine) {
  Stage s;
  s.withMarkers = true;
  s.league.post = 1;  // works while a pop-up is open too
  RaceGame g(s);
  g.key(2, engine::Key::Insert).key(3, engine::Key::Insert).start().runTo(1);
  EXPECT_EQ(visibleMarkers(g), 0);
  g.runTo(2);
  EXPECT_EQ(visibleMarkers(g), 4);
  EXPECT_EQ(g.chegada().hud.showFPS, 1);
  g.runTo(3);
  EXPECT_EQ(visibleMarkers(g), 0);
  EXPECT_EQ(g.chegada().hud.showFPS, 0);
}

TEST(Joystick, PressOutsideThePadDoesNotEngageUntilThePointerSlidesIn) {
  RaceGame g(Stage{});
  // At x 400 the pointer is 200 from the pad centre, twice the reach; at 300 it is exactly on the
  // rim, which already engages.
  g.hold(2, 400, 520).move(4, 300, 520).release(6).start().runTo(3);
  ObjJoy& joy = *g.rt().first<ObjJoy>();
  ObjGOD& god = *g.rt().first<ObjGOD>();
  EXPECT_EQ(joy.clicou, 0);
  EXPECT_EQ(god.speed, 0);
  EXPECT_DOUBLE_EQ(god.direction, 0) << "toward the pointer, seen from the pad centre";
  EXPECT_NE(g.rt().cameraTarget().kind, g.rt().kindId(racers::kGOD.name));
  g.runTo(4);
  EXPECT_EQ(joy.clicou, 1);
  EXPECT_EQ(joy.direx, 300);
  EXPECT_EQ(g.rt().cameraTarget().kind, g.rt().kindId(racers::kGOD.name));
  g.runTo(6);
  EXPECT_EQ(joy.clicou, 0);
  EXPECT_EQ(joy.direx, 200);
  EXPECT_EQ(god.speed, 0) << "the release stops the square in the same frame";
  EXPECT_EQ(g.rt().cameraTarget().kind, g.rt().kindId(racers::kGOD.name)) << "the view stays";
}

TEST(Joystick, DrivesTheSquareAtFullSpeedAndKeepsTheKnobOnTheRim) {
  RaceGame g(Stage{});
  g.hold(2, 210, 520).move(5, 800, 520).start().runTo(4);
  ObjGOD& god = *g.rt().first<ObjGOD>();
  ObjJoy& joy = *g.rt().first<ObjJoy>();
  const double x3 = god.x;
  g.runTo(5);
  EXPECT_DOUBLE_EQ(god.x - x3, 10) << "full speed near the centre";
  g.runTo(6);
  // The pointer is 600 to the right of the centre, so the knob is held at 200 + 100 = 300.
  EXPECT_DOUBLE_EQ(joy.direx, 300);
  EXPECT_DOUBLE_EQ(joy.direy, 520);
  EXPECT_EQ(god.speed, 10);
}

struct LimitCase {
  const char* name;
  double holdX, holdY;
  double roomW, roomH;
  int credits;
  // A value of -1 leaves that axis unchecked.
  double expectX, expectY;  // where the square rests after the push
};

TEST(CameraSquare, StaysWithinItsLimits) {
  // The right margin is 480 in a stage room and 50 in the credits: 1000 - 480 = 520 against 1000 -
  // 50 = 950. In the first case the square starts at 640, already past its limit, and has to be
  // brought back.
  const LimitCase cases[] = {
      {"right, stage room 1000 wide", 300, 520, 1000, 1000, 0, 520, -1},
      {"top of a stage room", 200, 420, 2000, 1000, 0, -1, 110},
      {"left", 100, 520, 2000, 1000, 0, 50, -1},
      {"right in the credits", 300, 520, 1000, 1000, 1, 950, -1},
      {"top in the credits", 200, 420, 2000, 1000, 1, -1, 50},
  };
  for (const LimitCase& c : cases) {
    Stage s;
    s.roomWidth = c.roomW;
    s.roomHeight = c.roomH;
    RaceGame g(s);
    g.hold(2, c.holdX, c.holdY).release(200).start().runTo(1);
    // The square exists only once the game has started, so the flag is set after frame 1 and
    // before the push on frame 2.
    g.rt().first<ObjGOD>()->credits = c.credits;
    g.runTo(201);  // released at 200; the next step holds it back inside
    ObjGOD& god = *g.rt().first<ObjGOD>();
    if (c.expectX >= 0) {
      EXPECT_DOUBLE_EQ(god.x, c.expectX) << c.name;
    }
    if (c.expectY >= 0) {
      EXPECT_DOUBLE_EQ(god.y, c.expectY) << c.name;
    }
  }
}

TEST(CameraSquare, ViewFollowsTheSquare) {
  RaceGame g(Stage{});
  g.hold(2, 300, 520).start().runTo(40);
  const ObjGOD& god = *g.rt().first<ObjGOD>();
  const engine::ViewRect& v = g.rt().view();
  EXPECT_TRUE(g.rt().cameraFollows(god));
  // The tolerance leaves room for one full step of 10 pixels between square and view.
  EXPECT_NEAR(v.x + v.width / 2, god.x, 10.5);
}

// A maze wider and taller than the screen: pushed to its lower right, the
// camera square brings the maze's far corner into view, left of the head-up
// display.
TEST(CameraSquare, BringsTheFarCornerOfALargeMazeLeftOfTheDisplay) {
  // Ten cells along the top and eight down the right side give 1200 by 960, or 120 pixels a cell.
  std::string text = "camera\nmaze\nS-o-o-o-o-o-o-o-o-o\n";
  for (int row = 1; row < 8; ++row)
    text += std::string("                  |\n") +
            (row < 7 ? "                  o\n" : "                  F\n");
  const mazes::Maze maze = mazes::parseMaze(text, "large.maze");
  Stage s;
  s.withLeague = false;
  s.room = mazes::compile(maze);
  s.room->name = "room_Large";
  RaceGame g(s);
  // The pointer is 100 right of and 100 below the pad centre, so one push drives the square
  // towards both limits.
  g.hold(2, 300, 620).release(400).start().runTo(401);
  const ObjGOD& god = *g.rt().first<ObjGOD>();
  const engine::ViewRect& v = g.rt().view();
  const double mazeRight = mazes::geometry::mazeWidth(maze);
  const double mazeBottom = mazes::geometry::mazeHeight(maze);
  EXPECT_EQ(mazeRight, 1200);
  EXPECT_EQ(mazeBottom, 960);
  EXPECT_DOUBLE_EQ(god.x, s.room->width - 480);
  EXPECT_DOUBLE_EQ(god.y, mazeBottom - 50);
  EXPECT_GE(v.x + mazes::geometry::kHudLeft, mazeRight);
  EXPECT_GE(v.y + v.height, mazeBottom);
  EXPECT_LE(v.x + v.width, s.room->width);
}

}  // namespace
}  // namespace race::testing
