// What maze cells do to a racer that touches them: exit-bit markers, cell
// reset, forced turn, re-arm marker, corners and forks.
#include <gtest/gtest.h>

#include <string>

#include "common/colours.h"
#include "devices/obj_blitz.h"
#include "devices/obj_pista.h"
#include "engine/named_fields.h"
#include "racers/corners.h"
#include "racers/forks.h"
#include "racers/stage_kinds.h"
#include "tests/racers/racer_world.h"
#include "tests/support/field_of.h"

namespace {

using racers::ObjBola;
using racerstest::openRoom;
using racerstest::RacerWorld;

// The flag of a per-colour family for the racer of colour index `colour`.
std::string flagOf(engine::NamedField family, int colour) {
  return racers::colourField(family, common::colour(colour));
}

engine::RoomData twoRacers(std::vector<engine::InstanceSpec> rest = {}) {
  return openRoom({{"obj_BolaVermelha", 400, 300, {}}, {"obj_BolaAzul", 400, 400, {}}},
                  std::move(rest));
}

TEST(CellRules, ExitBitsCountOncePerCellAndPerRacer) {
  RacerWorld w(twoRacers());
  ObjBola &red = w.racer(1), &blue = w.racer(2);
  for (int frame = 0; frame < 5; ++frame) red.touchExitBit(4);
  red.touchExitBit(4);  // a second marker of the same kind
  EXPECT_EQ(red.caso, 4);
  red.touchExitBit(1);
  red.touchExitBit(8);
  EXPECT_EQ(red.caso, 13);
  blue.touchExitBit(4);
  EXPECT_EQ(blue.caso, 4);
  red.touchCellReset();
  EXPECT_EQ(red.caso, 0);
  red.touchExitBit(4);
  EXPECT_EQ(red.caso, 4);
}

struct Forced {
  double caso;
  int pos;           // heading after the turn
  double direction;  // motion after it
};

TEST(CellRules, ForcedTurnSendsAnArmedRacerIntoItsOneExit) {
  const Forced cases[] = {{2, 2, 180}, {8, 4, 0}, {10, 4, 0}, {0, 4, 0}};
  for (const Forced& c : cases) {
    RacerWorld w(twoRacers());
    ObjBola& r = w.racer();
    r.manSpeed = 4;
    r.head(4);
    r.touchForcedTurn();  // before any cell reset: disarmed
    EXPECT_EQ(r.restart, 0);
    r.touchCellReset();
    r.caso = c.caso;
    r.touchForcedTurn();
    EXPECT_EQ(r.pos, c.pos) << c.caso;
    EXPECT_EQ(r.direction, c.direction) << c.caso;
    EXPECT_EQ(r.restart, 0);
    r.caso = 1;
    r.touchForcedTurn();  // a second one in the same cell does nothing
    EXPECT_EQ(r.pos, c.pos);
  }
}

TEST(CellRules, ForcedTurnSnapsAgainstTheClosedWallFirst) {
  RacerWorld w(twoRacers({{"obj_Wall", 418, 250, {{"xscale", "1"}, {"yscale", "10"}}}}));
  ObjBola& r = w.racer();
  r.head(4);
  r.touchCellReset();
  r.caso = 2;
  r.touchForcedTurn();
  EXPECT_EQ(r.x, 406);  // 6 pixels on, touching the wall
  EXPECT_EQ(r.pos, 2);
}

struct ResetLevel {
  int level;
  bool painting, police, crossing;
};

TEST(CellRules, CellResetRenewsTheCellStateByAttributeLevel) {
  const ResetLevel cases[] = {{1, false, false, false},
                              {2, true, false, false},
                              {3, true, true, false},
                              {4, true, true, true},
                              {5, true, true, true}};
  for (const ResetLevel& c : cases) {
    RacerWorld w(twoRacers({{racers::kBlitz.name, 100, 100, {}},
                            {racers::kBlitz.name, 100, 200, {}},
                            {racers::kPista.name, 200, 100, {}}}));
    w.race().rules.complex = c.level;
    ObjBola& r = w.racer();
    r.pos = 1;
    r.manColision = r.caso = r.test = r.stop = 1;
    r.lulu = r.sub = 3;
    r.timeStop = 40;
    r.waitTimer = 20;
    r.policeState = 2;
    r.exitLatch = {1, 1, 1, 1};
    for (int colour : {1, 2})
      engine::KindFields(w.rt(), racers::kBlitz).set(flagOf(racers::kOfficerRolled, colour), 1);
    for (int colour : {1, 2})
      engine::KindFields(w.rt(), racers::kPista).set(flagOf(racers::kCrossingRolled, colour), 1);
    r.touchCellReset();
    EXPECT_EQ(r.spriteAngle(), 180);
    EXPECT_EQ(r.manColision + r.caso + r.lulu + r.sub + r.test + r.waitTimer, 0);
    EXPECT_EQ(r.restart, 1);
    EXPECT_EQ(r.exitLatch, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(r.stop, c.painting ? 0 : 1) << c.level;
    EXPECT_EQ(r.timeStop, c.painting ? 0 : 40) << c.level;
    EXPECT_EQ(r.policeState, c.police ? 0 : 2) << c.level;
    for (int n : {0, 1})
      EXPECT_EQ(
          testsupport::fieldOf(w.of(racers::kBlitz.name, n), flagOf(racers::kOfficerRolled, 1)),
          c.police ? 0 : 1)
          << c.level;
    EXPECT_EQ(testsupport::fieldOf(w.of(racers::kPista.name), flagOf(racers::kCrossingRolled, 1)),
              c.crossing ? 0 : 1)
        << c.level;
    // Only the touching racer's own flags.
    EXPECT_EQ(testsupport::fieldOf(w.of(racers::kBlitz.name, 1), flagOf(racers::kOfficerRolled, 2)),
              1);
    EXPECT_EQ(testsupport::fieldOf(w.of(racers::kPista.name), flagOf(racers::kCrossingRolled, 2)),
              1);
  }
}

TEST(CellRules, SpriteAnglesOfCellResetAndRearm) {
  const double reset[] = {0, 180, 90, 0, 270}, rearm[] = {0, 0, 270, 180, 90};
  RacerWorld w(twoRacers());
  ObjBola& r = w.racer();
  for (int h = 1; h <= 4; ++h) {
    r.pos = h;
    r.touchCellReset();
    EXPECT_EQ(r.spriteAngle(), reset[h]) << h;
    r.caso = 5;
    r.lulu = 1;
    r.sub = 3;
    r.test = 1;
    r.manColision = 1;
    r.touchRearm();
    EXPECT_EQ(r.spriteAngle(), rearm[h]) << h;
    EXPECT_EQ(r.manColision, 0);
    EXPECT_EQ(r.caso + r.lulu + r.sub + r.test + r.restart, 5 + 1 + 3 + 1 + 1);
  }
  r.pos = 0;
  r.setSpriteAngle(33);
  r.touchCellReset();
  r.touchRearm();
  EXPECT_EQ(r.spriteAngle(), 33);
}

TEST(CellRules, HeadingMarkerChangesTheHeadingAloneAndCornersReadIt) {
  RacerWorld w(twoRacers());
  ObjBola& r = w.racer();
  r.manSpeed = 3;
  r.head(4);
  r.touchHeading(1);
  EXPECT_EQ(r.direction, 0);
  r.touchCellReset();
  EXPECT_EQ(r.spriteAngle(), 180);
  r.touchCorner(racers::kCorners[1]);  // DownLeft turns only headings 3 and 4
  EXPECT_EQ(r.direction, 0);
  EXPECT_EQ(r.pos, 1);
  EXPECT_EQ(r.manColision, 1);
}

TEST(CellRules, CornersTurnTheirTwoWaysInAndLatchEveryWay) {
  for (const racers::CornerShape& corner : racers::kCorners) {
    for (int in = 0; in <= 4; ++in) {
      RacerWorld w(twoRacers());
      ObjBola& r = w.racer();
      r.manSpeed = 2;
      r.head(in == 0 ? 1 : in);
      r.pos = in;
      r.setSpriteAngle(45);
      int want = in == corner.inA ? corner.outA : in == corner.inB ? corner.outB : in;
      r.touchCorner(corner);
      EXPECT_EQ(r.pos, want) << corner.kind << " " << in;
      EXPECT_EQ(r.manColision, 1);
      EXPECT_EQ(r.spriteAngle(), 45);
      r.touchCellReset();
      r.manColision = 1;
      r.pos = in;
      r.touchCorner(corner);  // latched: nothing
      EXPECT_EQ(r.pos, in);
    }
  }
}

struct ForkCase {
  int kind;  // index in kForks
  double caso, lulu, sub, luck;
  int in;
  int out;  // heading after; `in` when it goes on
  double failures;
  double angle;  // sprite angle after, from 45
};

TEST(CellRules, ForksDecideByTheirMarkersAndLuck) {
  const ForkCase cases[] = {
      {0, 0, 1, 0, 10, 1, 1, 0, 45},   // no exits: goes on
      {0, 15, 1, 0, 10, 1, 1, 0, 45},  // all four: goes on
      {0, 3, 0, 0, 10, 1, 1, 0, 45},   // no preferred exit
      {0, 3, 1, 0, 0, 1, 2, 1, 45},    // luck 0 misses: the other exit, one failure
      {0, 3, 1, 0, 12, 1, 1, 0, 270},  // lucky, straight on: the exit's angle
      {0, 7, 1, 2, 0, 1, 3, 1, 45},    // both rolls miss: the third exit, one failure
      {0, 7, 1, 0, 0, 1, 1, 1, 45},    // second choice missing: goes on, counted
      {0, 7, 1, 1, 0, 1, 1, 1, 45},    // second choice is the first
      {0, 7, 1, 4, 0, 1, 1, 1, 45},    // second choice outside the set
      {0, 4, 0, 0, 0, 1, 3, 0, 45},    // a single exit, back the way it came
      {0, 8, 0, 0, 0, 1, 4, 0, 45},    // a single exit, a turn: the angle stays
      {4, 14, 2, 0, 10, 3, 3, 0, 45},  // NoDown: all three is no decision
      {4, 1, 1, 0, 10, 3, 3, 0, 45},   // NoDown: its missing exit
      {4, 3, 1, 0, 10, 3, 3, 0, 45},   // NoDown: a pair with its missing exit
      {4, 8, 0, 0, 0, 1, 4, 0, 180},   // NoDown leaving right
      {3, 8, 0, 0, 0, 1, 4, 0, 0},     // NoUp leaving right
      {3, 1, 0, 0, 0, 4, 1, 0, 45},    // NoUp leaving by its third exit
      {1, 5, 3, 0, 12, 4, 3, 0, 90},   // NoLeft leaving up
      {2, 6, 2, 0, 0, 1, 3, 1, 270},   // NoRight misses left, leaves up
  };
  for (const ForkCase& c : cases) {
    RacerWorld w(twoRacers());
    ObjBola& r = w.racer();
    r.manSpeed = 2;
    r.head(c.in);
    r.setSpriteAngle(45);
    r.caso = c.caso;
    r.lulu = c.lulu;
    r.sub = c.sub;
    r.manLucky = c.luck;
    r.limit = 1;
    const racers::ForkShape& fork = racers::kForks[c.kind];
    r.touchFork(fork);
    std::string what = std::string(fork.kind) + " caso " + std::to_string(int(c.caso));
    EXPECT_EQ(r.pos, c.out) << what;
    EXPECT_EQ(r.contLucky, c.failures) << what;
    EXPECT_EQ(r.upgradeLucky, c.failures) << what;
    EXPECT_EQ(r.azar, 0) << what;
    EXPECT_EQ(r.manColision, 1) << what;
    EXPECT_EQ(r.spriteAngle(), c.angle) << what;
    EXPECT_GE(r.numRandom, 1);
    EXPECT_LE(r.numRandom, 100);
    r.caso = 8;
    r.touchFork(fork);  // latched: rolls, decides nothing
    EXPECT_EQ(r.pos, c.out) << what;
  }
}

TEST(CellRules, AForkDoesNotSnapARacerThatHasNoHeading) {
  RacerWorld w(twoRacers({{"obj_Wall", 405, 250, {{"xscale", "1"}, {"yscale", "10"}}}}));
  ObjBola& r = w.racer();
  r.setSpriteAngle(45);
  r.caso = 4;
  r.touchFork(racers::kForks[0]);
  EXPECT_EQ(r.x, 400);
  EXPECT_EQ(r.pos, 3);
  EXPECT_EQ(r.spriteAngle(), 45);
}

}  // namespace
