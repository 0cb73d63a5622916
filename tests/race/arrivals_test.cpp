/*
 * Runs whole races and checks how arrivals and deaths hand out places, settle the bet and end the
 * race. A test describes a Stage, schedules presses by frame number, usually a bet in frame 2 and
 * the start button in frame 3, and then runs to the end of the race or to a chosen frame. Speeds
 * and scripted deaths fix the order in which racers go out. Results are read from the race
 * controller that chegada() returns, from the racers' own fields, and from the sounds and pictures
 * of a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/colours.h"
#include "engine/named_fields.h"
#include "race_harness.h"
#include "racers/stage_kinds.h"
#include "tests/support/field_of.h"

namespace race::testing {
namespace {

// Reads the place from the racer itself, not from the controller's record, so tests can compare
// the two. The racer must exist in the room, since the lookup is dereferenced unchecked.
double placeOf(RaceGame& g, int colour) {
  engine::Instance* r = g.rt().first(std::string(common::colour(colour).object));
  return testsupport::fieldOf(*r, "colocacao");
}

// vencedor is the arrival place that wins the bet. speed is indexed by colour number with entry 0
// unused: {0, 8, 4} gives RED 8 and BLUE 4 and leaves the rest at 0.
Stage stageOf(int racers, int vencedor, std::array<int, 9> speed) {
  Stage s;
  s.racers = racers;
  s.league.vencedor = vencedor;
  s.league.speed = speed;
  return s;
}

// Slot of each colour in the layout of eight: (x, y) of its ball.
std::pair<double, double> slotOf8(int colour) {
  // The left column holds 5, 4, 6, 7 from top to bottom and the right one 1, 3, 2, 8, with rows
  // 110 apart. The numbers do not follow the colour order, so a press has to be looked up here.
  switch (colour) {
    case 5:
      return {904, 335};
    case 4:
      return {904, 445};
    case 6:
      return {904, 555};
    case 7:
      return {904, 665};
    case 1:
      return {1119, 335};
    case 3:
      return {1119, 445};
    case 2:
      return {1119, 555};
    default:
      return {1119, 665};
  }
}

TEST(Arrivals, TwoRacersTakePlacesBeepOnceAndEndTheRace) {
  RaceGame g(stageOf(2, 1, {0, 8, 4}));
  // The first press bets on RED, the second is the start button.
  g.click(2, 957, 390).click(3, 40, 100).start();
  const long end = g.runToRaceEnd();
  ObjChegada& c = g.chegada();
  EXPECT_EQ(c.record.fim, 1);
  EXPECT_EQ(placeOf(g, 1), 1);
  EXPECT_EQ(placeOf(g, 2), 2);
  EXPECT_EQ(c.record.ordem[1], "RED");
  EXPECT_EQ(c.record.ordem[2], "BLUE");
  EXPECT_EQ(c.record.img[1], 80);
  EXPECT_EQ(c.record.img[2], 81);
  EXPECT_LT(c.record.time[1], c.record.time[2]);
  EXPECT_EQ(c.record.vitoria, 1);
  // Counts the racers that are out, whether they arrived or died; here both arrived.
  EXPECT_EQ(c.record.fuxico, 2);
  // The clock counted the frame of the last arrival and stands from then on.
  const double final = c.bet.currentTime;
  EXPECT_EQ(final, c.record.time[2]);
  // Runs on past the end to show that clock, order and position no longer change.
  g.runTo(end + 20);
  EXPECT_EQ(g.chegada().bet.currentTime, final);
  EXPECT_EQ(g.chegada().record.ordem[1], "RED");
  EXPECT_EQ(g.chegada().record.position, 2);
  int beeps = 0;
  // The comparison adds 1 for each log entry with this name, so two arrivals may leave only one.
  for (const auto& e : g.rt().audio().log()) beeps += e.sound == "snd_BIP";
  EXPECT_EQ(beeps, 1);
}

TEST(Arrivals, SilentWithSoundEffectsOff) {
  RaceGame g(stageOf(2, 1, {0, 8, 4}), {{"som", 0}});
  g.click(2, 957, 390).click(3, 40, 100).start();
  g.runToRaceEnd();
  EXPECT_TRUE(g.rt().audio().log().empty() ||
              std::none_of(g.rt().audio().log().begin(), g.rt().audio().log().end(),
                           [](const engine::SoundEvent& e) { return e.play; }));
}

TEST(Arrivals, RacersArrivingInOneFrameTakeConsecutivePlaces) {
  // Equal speeds bring all four to the line in the same frame, which leaves creation order to
  // decide.
  RaceGame g(stageOf(4, 1, {0, 6, 6, 6, 6}));
  g.click(2, 1119, 390).click(3, 40, 100).start();  // bet on BLUE
  const long end = g.runToRaceEnd();
  ObjChegada& c = g.chegada();
  EXPECT_EQ(c.record.fim, 1);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(placeOf(g, i), i);  // creation order
  EXPECT_EQ(c.record.time[1], c.record.time[4]);
  // The winning place went to RED in the same frame: BLUE's bet is lost.
  EXPECT_EQ(c.record.vitoria, 0);
  // The goal display takes the colour of the racer in the winning place, not of the one bet on.
  EXPECT_EQ(c.hud.obj, common::colour(1).palette);
  // Four arrivals in one frame still make a single sound.
  EXPECT_EQ(g.soundsAt(end).size(), 1u);
}

TEST(Arrivals, FirstArrivalWinsWhileTheOthersStillRun) {
  RaceGame g(stageOf(2, 1, {0, 8, 4}));
  g.click(2, 957, 390).click(3, 40, 100).start();
  // Steps one frame at a time to stop at the first arrival, while BLUE, at half the speed, is
  // still running. The limit of 500 ends the loop if nobody arrives.
  long f = 3;
  while (g.chegada().record.position == 0 && f < 500) g.runTo(++f);
  EXPECT_EQ(g.chegada().record.vitoria, 1);
  EXPECT_EQ(g.chegada().record.fim, 0);
  EXPECT_EQ(g.chegada().hud.change, 0);
  EXPECT_EQ(g.chegada().record.timeVencedor, g.chegada().record.time[1]);
}

TEST(Arrivals, LastArrivalStageJudgesTheEighthArrival) {
  // WHITE runs at half the speed of the others and so comes eighth, the place that wins here.
  RaceGame g(stageOf(8, 8, {0, 8, 8, 8, 8, 8, 8, 8, 4}));
  auto [x, y] = slotOf8(8);
  g.click(2, x, y).click(3, 40, 100).start();
  g.runToRaceEnd();
  EXPECT_EQ(placeOf(g, 8), 8);
  EXPECT_EQ(g.chegada().record.vitoria, 1);
  EXPECT_EQ(g.chegada().record.fim, 1);
}

TEST(Arrivals, DeathBeforeTheSeventhArrivalMakesItTheWinningOne) {
  // Colour 7 is the slowest of those who survive. With WHITE dead it arrives seventh, and the
  // winning place has dropped from 8 to 7 to meet it.
  Stage s = stageOf(8, 8, {0, 8, 8, 8, 8, 8, 8, 4, 8});
  s.deathOf = 8;  // WHITE dies early on
  s.deathX = 200;
  RaceGame g(s);
  auto [x, y] = slotOf8(7);
  g.click(2, x, y).click(3, 40, 100).start();
  g.runToRaceEnd();
  ObjChegada& c = g.chegada();
  EXPECT_EQ(c.rules.vencedor, 7);
  EXPECT_EQ(placeOf(g, 7), 7);
  // The dead are entered from the last place upwards, arrivals from the first downwards.
  EXPECT_EQ(c.record.ordem[8], "WHITE");
  EXPECT_EQ(c.record.dead[8], 1);
  EXPECT_EQ(c.record.vitoria, 1);
  EXPECT_EQ(c.record.fim, 1);
}

// A death can lower the winning place onto a place an arrival already holds;
// the race controller ends the race itself and judges it by that place.
struct LateDeathCase {
  const char* name;
  // Colour number of the racer the bet is placed on.
  int chosen;
  int expectedVitoria;
};

TEST(Arrivals, LastRacerOutDyingIsJudgedByThePlaceItLeaves) {
  const LateDeathCase cases[] = {
      {"chosen racer holds the lowered place", 7, 1},
      {"another racer holds it", 1, 0},
  };
  for (const LateDeathCase& lc : cases) {
    // Six racers arrive at speed 8, then colour 7 at speed 6 takes place 7. WHITE, at speed 2,
    // dies last and lowers the winning place from 8 to 7, so no further arrival will come to judge
    // the bet.
    Stage s = stageOf(8, 8, {0, 8, 8, 8, 8, 8, 8, 6, 2});
    s.deathOf = 8;  // the slowest, WHITE, dies after everyone else arrived
    s.deathX = 560;
    RaceGame g(s);
    auto [x, y] = slotOf8(lc.chosen);
    g.click(2, x, y).click(3, 40, 100).start();
    const long end = g.runToRaceEnd();
    ObjChegada& c = g.chegada();
    EXPECT_EQ(c.record.fim, 1) << lc.name;
    EXPECT_EQ(c.rules.vencedor, 7) << lc.name;
    EXPECT_EQ(placeOf(g, 7), 7) << lc.name;
    EXPECT_EQ(c.record.vitoria, lc.expectedVitoria) << lc.name;
    // The winner's time is that of the earlier arrival in place 7, not the moment of the death.
    EXPECT_EQ(c.record.timeVencedor, c.record.time[7]) << lc.name;
    EXPECT_EQ(c.hud.obj, common::colour(7).palette) << lc.name;
    // The results show in the frame the race ended, with its verdict.
    const bool nextShown = !g.guiSprites("spr_ENG_Next").empty();
    // The button to go on appears with a won bet alone.
    EXPECT_EQ(nextShown, lc.expectedVitoria == 1) << lc.name;
    EXPECT_GT(end, 3) << lc.name;
  }
}

TEST(Arrivals, ARaceOfFourWhoseLastRacerDiesStillEnds) {
  // Three racers tie for the lead and RED, created first, takes place 1. The fourth dies on the
  // way, so the race must end on a death although the bet was settled long before.
  Stage s = stageOf(4, 1, {0, 8, 8, 8, 2});
  s.deathOf = 4;
  s.deathX = 560;
  RaceGame g(s);
  g.click(2, 904, 390).click(3, 40, 100).start();
  g.runToRaceEnd();
  EXPECT_EQ(g.chegada().record.fim, 1);
  EXPECT_EQ(g.chegada().record.fuxico, 4);
  EXPECT_EQ(g.chegada().record.vitoria, 1);
}

// With nobody left on the line, only the race controller itself can see that
// every racer is out.
TEST(Arrivals, RaceWhereEveryRacerDiesEndsInTheFrameOfTheLastDeath) {
  Stage s = stageOf(2, 1, {0, 8, 4});
  // The value -1 makes every racer die at deathX, not one chosen colour.
  s.deathOf = -1;
  s.deathX = 300;
  RaceGame g(s);
  g.click(2, 957, 390).click(3, 40, 100).start();
  long lastDeath = 0;
  // Advances frame by frame and stops at the second death, so the checks below see that very
  // frame; running further would hide an end that came late.
  for (long f = 4; f < 500 && lastDeath == 0; ++f) {
    g.runTo(f);
    if (g.chegada().record.fuxico == 2) lastDeath = f;
  }
  ASSERT_GT(lastDeath, 0);
  ObjChegada& c = g.chegada();
  EXPECT_EQ(c.record.fim, 1);
  EXPECT_EQ(c.record.vitoria, 0);
  EXPECT_EQ(g.guiSprites("spr_Rectangle").size(), 1u);
  EXPECT_EQ(g.guiSprites("spr_Btn_Restart").size(), 1u);
  // Places 1 and 2 of the two-racer layout stayed empty: their rows draw nothing.
  for (const auto& t : g.guiTexts()) EXPECT_NE(t.x, 185) << t.text;
  for (const auto& d : g.draws()) EXPECT_FALSE(d.layer == engine::Layer::Gui && d.x == 105);
}

// The maze's own death squares leave the end of the race to the controller.
TEST(Arrivals, RealDeathSquaresEndARaceWhoseRacersAllDie) {
  Stage s = stageOf(2, 1, {0, 8, 4});
  engine::RoomData room = stageRoom(s);
  // Puts a death square on the lane at x = 300. The list must already hold at least three
  // instances for this position to be valid.
  room.instances.insert(room.instances.begin() + 3, {racers::kMorte.name, 300, kLaneY, {}});
  s.room = room;
  RaceGame g(s);
  g.click(2, 957, 610).click(3, 40, 100).start();
  g.runToRaceEnd(600);
  ObjChegada& c = g.chegada();
  EXPECT_EQ(c.record.fim, 1);
  // RED is faster and meets the square first, so it gets place 8 and BLUE place 7. The dead fill
  // places from 8 even in a race of two.
  EXPECT_EQ(c.record.ordem[8], "RED");
  EXPECT_EQ(c.record.ordem[7], "BLUE");
  EXPECT_EQ(c.record.statESC, 1);
  EXPECT_EQ(c.record.vitoria, 0);
  EXPECT_EQ(g.guiSprites("spr_Btn_Restart").size(), 1u);
}

TEST(RaceClock, StandsUntilTheStartThenCountsTicks) {
  RaceGame g(stageOf(2, 1, {0, 1, 1}));
  // The start button is pressed in frame 40, so frame 39 is the last in which the clock must read
  // 0.
  g.click(2, 957, 390).click(40, 40, 100).start().runTo(39);
  EXPECT_EQ(g.chegada().bet.currentTime, 0);
  // Frames 40 to 129 inclusive are 90 ticks: the frame of the start counts too.
  g.runTo(40 + 89);
  EXPECT_DOUBLE_EQ(g.chegada().bet.currentTime, 90);
}

TEST(GoalColour, CyclesEveryTenFramesUntilTheWinnerArrives) {
  RaceGame g(stageOf(2, 1, {0, 1, 1}));
  g.start();
  // Each colour lasts ten frames, and pairs such as 10 and 11 pin down the change. Eight colours
  // make a cycle of 80, so frame 81 shows the first again.
  const std::pair<long, int> frames[] = {
      {1, 255},      {10, 255}, {11, 4235519},  {21, 65535},    {31, 32768}, {41, 16711680},
      {51, 8388736}, {61, 0},   {71, 16777215}, {80, 16777215}, {81, 255},
  };
  // A game only runs forward, so the frames have to be listed in rising order.
  for (auto [frame, colour] : frames) {
    g.runTo(frame);
    EXPECT_EQ(g.chegada().hud.obj, colour) << "frame " << frame;
  }
}

}  // namespace
}  // namespace race::testing
