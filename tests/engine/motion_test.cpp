// Moving until contact with a solid instance, and the view that follows.

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

TEST(MoveContactSolid, StopsBeforeTheFirstPositionThatWouldOverlap) {
  struct Case {
    double x, y, direction, distance, expectX, expectY;
  };
  // A solid wall fills [50, 60) x [0, 10); the mover is 10 x 10.
  const Case cases[] = {
      {0, 0, 0, 100, 40, 0},      // stops flush against the wall
      {0, 0, 0, 25.5, 25.5, 0},   // free: the fraction is a last partial step
      {39.5, 0, 0, 10, 39.5, 0},  // steps are whole pixels: the next would overlap
      {45, 0, 0, 10, 45, 0},      // already overlapping: stays
      {40, 0, 0, 10, 40, 0},      // already touching: every step would overlap
      {0, 0, 180, 3, -3, 0},      // away from the wall
      {55, 30, 90, 50, 55, 10},   // upward into the wall's underside
      {0, 0, 0, 0, 0, 0},         // no distance
      {0, 0, 0, -5, 0, 0},        // negative distance: nothing
  };
  for (const Case& c : cases) {
    World w;
    w.start(room("r", {place("obj_Wall", 50, 0, {{"tag", "wall"}}),
                       place("obj_Probe", c.x, c.y, {{"tag", "m"}})}));
    Probe& m = w.probe("m");
    m.moveContactSolid(c.direction, c.distance);
    EXPECT_DOUBLE_EQ(m.x, c.expectX) << c.x << "," << c.y << " dir " << c.direction;
    EXPECT_DOUBLE_EQ(m.y, c.expectY) << c.x << "," << c.y << " dir " << c.direction;
  }
}

TEST(MoveContactSolid, ASolidMoverDoesNotBlockItselfAndPlaceMeetingSeesOthers) {
  World w;
  w.start(room("r", {place("obj_Wall", 0, 0, {{"tag", "mover"}}),
                     place("obj_Wall", 30, 0, {{"tag", "wall"}})}));
  Probe& m = w.probe("mover");
  EXPECT_FALSE(m.placeMeetingSolid(0, 0));
  EXPECT_TRUE(m.placeMeetingSolid(21, 0));
  EXPECT_FALSE(m.placeMeetingSolid(20, 0));
  m.moveContactSolid(0, 100);
  EXPECT_EQ(m.x, 20);
}

TEST(View, FollowsTheTargetInsideTheRoom) {
  struct Case {
    double x, y, viewX, viewY;
  };
  // A 3000 x 1000 room: the view can go from 0 to 1720 across, 0 to 280 down.
  const Case cases[] = {
      {1500, 500, 860, 140}, {100, 100, 0, 0}, {2990, 990, 1720, 280}, {-50, 2000, 0, 280}};
  for (const Case& c : cases) {
    World w;
    engine::RoomData r = room(
        "r",
        {place("obj_Probe", 0, 0, {{"tag", "a"}}), place("obj_Probe", c.x, c.y, {{"tag", "b"}})},
        3000, 1000);
    w.start(r);
    w.rt().setCameraTarget(w.probe("b"));
    w.frame();
    EXPECT_EQ(w.rt().view().x, c.viewX) << c.x;
    EXPECT_EQ(w.rt().view().y, c.viewY) << c.y;
    EXPECT_EQ(w.renderer.view.x, c.viewX);
    EXPECT_TRUE(w.rt().cameraFollows(w.probe("b")));
  }
}

TEST(View, StartsOnTheRoomsFollowedKindAndStaysAtTheCornerWithoutOne) {
  World w;
  engine::RoomData big = room(
      "room_Big",
      {place("obj_Probe", 0, 0, {{"tag", "a"}}), place("obj_Other", 2000, 900, {{"tag", "b"}})},
      4000, 2000);
  big.follow = "obj_Other";
  w.rooms.add(room("room_Small", {place("obj_Other", 900, 600, {{"tag", "c"}})}, 800, 600));
  w.start(big);
  // Before any frame: the first frame's pointer is already in room space.
  EXPECT_EQ(w.rt().view().x, 1360);
  EXPECT_EQ(w.rt().view().y, 540);
  EXPECT_EQ(w.rt().cameraInstance(), &w.probe("b"));

  engine::InputFrame click;
  click.leftPressed = true;
  click.guiX = 645, click.guiY = 365;  // over b, whose box starts at 2000, 900
  w.events.frames[1] = click;
  w.rt().gotoRoom("room_Small");
  w.frame();
  EXPECT_EQ(w.rt().input().mouseX(), 2005);
  EXPECT_EQ(w.rt().input().mouseY(), 905);
  EXPECT_NE(std::find(w.log.begin(), w.log.end(), "b.leftPress"), w.log.end());

  // A room smaller than the view, no followed kind: the view stays at 0, 0.
  EXPECT_EQ(w.rt().roomName(), "room_Small");
  EXPECT_EQ(w.rt().cameraInstance(), nullptr);
  w.frame();
  EXPECT_EQ(w.rt().view().x, 0);
  EXPECT_EQ(w.rt().view().y, 0);
}

}  // namespace
}  // namespace enginetest
