// Racers running through compiled mazes in the headless game: paintings,
// bridges, teleports, and whole races.
#include <gtest/gtest.h>

#include "common/colours.h"
#include "engine/named_fields.h"
#include "mazes/format/compiler.h"
#include "mazes/format/maze.h"
#include "racers/stage_kinds.h"
#include "tests/racers/racer_world.h"

namespace {

using racers::ObjBola;
using racerstest::RacerWorld;

engine::RoomData maze(const char* text) {
  engine::RoomData room = mazes::compile(mazes::parseMaze(text, "test.maze"));
  room.name = "room_MazeRun";
  return room;
}

TEST(MazeRun, APaintingStandsAnUnfocusedRacerFor150Ticks) {
  RacerWorld w(maze("start right\nmaze\nS-P-F\n"));
  ObjBola &dreamer = w.racer(1), &focused = w.racer(2);
  // Level 2 is enough for the painting's stop to be cleared by a cell reset, and it is below level
  // 5, where the pending step checked at the end would be spent.
  w.race().rules.complex = 2;
  for (ObjBola* r : {&dreamer, &focused}) r->manSpeed = 4;
  dreamer.manFoco = 0;   // never walks on
  focused.manFoco = 13;  // always does
  // With a limit of 1 the first failure already sets upgradeFoco.
  dreamer.limit = 1;
  w.release(4);
  int standing = 0;
  for (int f = 0; f < 400 && dreamer.colocacao == 0; ++f) {
    w.frames(1);
    // Frames after arrival are left out, as a racer that has finished may stand for another
    // reason.
    if (dreamer.speed == 0 && dreamer.colocacao == 0) ++standing;
  }
  EXPECT_EQ(standing, 149);
  EXPECT_EQ(dreamer.contFoco, 1);
  EXPECT_EQ(dreamer.upgradeFoco, 1);
  EXPECT_EQ(focused.contFoco, 0);
  EXPECT_EQ(focused.colocacao, 1);
  EXPECT_EQ(dreamer.colocacao, 2);
}

TEST(MazeRun, ABridgeSendsRacersUnderItsDeckAndBackAtTheirOwnDepth) {
  RacerWorld w(maze("start down\nmaze\n  S\n  |\no-h-F\n  |\n  o\n"));
  ObjBola &red = w.racer(1), &blue = w.racer(2);
  red.manSpeed = blue.manSpeed = 3;
  // Differs from blue's -3, so the checks after the run show that each racer gets back its own
  // depth and not a shared one.
  red.depth = -4;
  w.release(1);
  const engine::Instance& deck = w.of("obj_BridgeDeck");
  bool redUnder = false, blueUnder = false;
  for (int f = 0; f < 60; ++f) {
    w.frames(1);
    for (ObjBola* r : {&red, &blue})
      if (std::abs(r->y - deck.y) < 4) {
        EXPECT_EQ(r->depth, -1);
        EXPECT_EQ(r->shadow, 1);
        (r == &red ? redUnder : blueUnder) = true;
      }
  }
  // Without these flags the test would pass even if a racer never came near the deck, because the
  // checks in the loop would not run.
  EXPECT_TRUE(redUnder && blueUnder);
  EXPECT_EQ(red.depth, -4);
  EXPECT_EQ(blue.depth, -3);
  EXPECT_EQ(red.shadow + blue.shadow, 0);
  // A smaller depth lies in front. The deck must sit between -3 and -1 to cover a racer passing
  // under it at -1 and stay beneath racers at -3 and -4.
  EXPECT_LT(deck.depth, -1);
  EXPECT_GT(deck.depth, -3);
}

struct Jump {
  double heading;
  double posAfter, directionAfter;
};

TEST(MazeRun, ATeleportEntranceSendsRacersFromItsExitAlongTheStageHeading) {
  // Heading 4 is a normal turn to the right. Heading 0 names no direction: pos ends at 0, yet the
  // racer must still leave at speed 5 in direction 0 and reach the finish.
  for (const Jump& c : {Jump{4, 4, 0}, Jump{0, 0, 0}}) {
    RacerWorld w(maze("start right\nmaze\nS-T\n\nt-F\n"));
    ObjBola& r = w.racer();
    const engine::Instance& exit = w.of(racers::kB.name);
    engine::writeNumber(w.of(racers::kA.name), racers::kTeleportHeading.name, c.heading);
    r.manSpeed = w.racer(2).manSpeed = 5;
    w.release(4);
    bool landed = false;
    for (int f = 0; f < 200 && !landed; ++f) {
      w.frames(1);
      // Exact equality holds only in the frame that puts the racer on the exit, so the loop must
      // look after every single frame.
      landed = r.x == exit.x && r.y == exit.y;
    }
    ASSERT_TRUE(landed) << c.heading;
    EXPECT_EQ(r.pos, c.posAfter);
    EXPECT_EQ(r.direction, c.directionAfter);
    EXPECT_EQ(r.speed, 5);
    w.frames(100);
    EXPECT_GE(r.colocacao, 1) << c.heading;
  }
}

// Every racer of two, four and eight, at speeds 1 to 9, with luck deciding
// at the forks, gets through the loop and the dead ends to the finish.
TEST(MazeRun, EveryRacerReachesTheFinish) {
  for (int racers : {2, 4, 8}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      RacerWorld w(racerstest::fixtureMaze("loop.maze", "racers " + std::to_string(racers) + "\n"),
                   seed);
      for (int i = 1; i <= racers; ++i) {
        // The remainder keeps speeds within 1 to 9, so no racer stands still. Racer 1 with seed 1
        // gets 1 + 5 % 9 = 6. Since 4 and 9 share no factor, up to eight racers all get different
        // speeds in one race.
        w.racer(i).manSpeed = 1 + (i * 4 + seed) % 9;
        w.racer(i).manLucky = 7;
      }
      w.release(4);
      // The frame limit turns a racer caught in a loop into a failed check instead of a test that
      // never ends.
      for (int f = 0; f < 8000 && w.race().record.fim == 0; ++f) w.frames(1);
      EXPECT_EQ(w.race().record.fim, 1) << racers << " racers, seed " << seed;
      for (int i = 1; i <= racers; ++i)
        EXPECT_GE(w.racer(i).colocacao, 1) << racers << " racers, seed " << seed << ", racer " << i;
    }
  }
}

TEST(MazeRun, LuckImprovesAtLevelFiveAsFailuresCome) {
  RacerWorld w(racerstest::fixtureMaze("loop.maze", "racers 8\n"), 3);
  w.race().rules.complex = 5;
  for (int i = 1; i <= 8; ++i) {
    w.racer(i).manSpeed = 6;
    // Luck starts at 0, so the first forks are misses. The third miss reaches the limit and sets
    // the pending step, which at level 5 raises luck and puts the count back to 0; hence a count
    // below 3 and no step left over at the end.
    w.racer(i).limit = 3;
  }
  w.release(4);
  for (int f = 0; f < 8000 && w.race().record.fim == 0; ++f) w.frames(1);
  for (int i = 1; i <= 8; ++i) {
    ObjBola& r = w.racer(i);
    EXPECT_GE(r.manLucky, 1) << i;  // at luck 0 every fork is missed
    EXPECT_LT(r.contLucky, 3) << i;
    EXPECT_EQ(r.upgradeLucky, 0) << i;
  }
}

}  // namespace
