/*
 * Plays whole races on a small fixture maze and checks what a finished race leaves behind: the
 * recorded order, the panels, the saved values and the room that follows. Each test runs the race
 * twice. A first game, given only the bet and start clicks, finds the frame at which the race
 * ends. A second game on the same stage repeats those clicks and adds one click or key timed from
 * that frame. This works only while both games run alike up to the end, so a change to the stage
 * or the early clicks must go into both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/room.h"
#include "engine/runtime.h"
#include "mazes/register.h"
#include "race_harness.h"

namespace race::testing {
namespace {

// The fixture maze as the game compiles it, with the fixture league object
// created last as a stage's league object is.
engine::RoomData loopRoom() {
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(PARDELUME_TEST_FIXTURES "/race");
  engine::RoomData room = rooms.load("room_RaceLoop");
  room.instances.push_back({"fix_League", 0, 0, {}});
  return room;
}

// The stage number goes into the league here, and the tests put the same number into the saved
// values under "fase"; the two have to agree.
Stage loopStage(int fase = 4) {
  Stage s;
  s.racers = 2;
  s.league.choice = 2;
  s.league.fase = fase;
  s.league.dir = 4;
  // Entries 1 and 2 differ, 6 against 5, so the racers do not finish level and the tests can
  // expect RED before BLUE.
  s.league.speed = {0, 6, 5};
  s.room = loopRoom();
  return s;
}

TEST(WholeRace, BetStartArriveAndGoOnToTheNextStage) {
  RaceGame probe(loopStage(), {{"currentFase", 14}, {"choice", 2}, {"fase", 4}});
  probe.click(2, 957, 390).click(4, 40, 100).start();
  const long end = probe.runToRaceEnd(3000);
  ASSERT_EQ(probe.chegada().record.fim, 1) << "every racer reaches the finish";
  EXPECT_EQ(probe.chegada().record.ordem[1], "RED");
  EXPECT_EQ(probe.chegada().record.ordem[2], "BLUE");
  EXPECT_EQ(probe.chegada().record.vitoria, 1);
  EXPECT_EQ(probe.guiSprites("spr_Rectangle").size(), 1u);
  EXPECT_EQ(probe.guiSprites("spr_ENG_Next").size(), 1u);

  RaceGame g(loopStage(), {{"currentFase", 14}, {"choice", 2}, {"fase", 4}, {"msgs", 1}});
  // The last click falls two frames after the end found by the probe, and the run stops on that
  // same frame, so the checks below see the effect of that click.
  g.click(2, 957, 390).click(4, 40, 100).click(end + 2, 700, 620).start().runTo(end + 2);
  EXPECT_TRUE(g.roomChangedTo("room_SelectFases"));
  // Winning moves the saved progress on by one: currentFase from 14 to 15, and stage 4 to 5 under
  // fase_intermediate. msgs was set to 1 beforehand so that the expected 0 shows a change.
  EXPECT_EQ(g.ini("currentFase"), 15);
  EXPECT_EQ(g.ini("fase_intermediate"), 5);
  EXPECT_EQ(g.ini("gamb"), 2);
  EXPECT_EQ(g.ini("msgs"), 0);
  EXPECT_EQ(g.ini("contador"), 1);
}

TEST(WholeRace, LostRaceRestartsAtACost) {
  RaceGame probe(loopStage(), {{"currentFase", 14}, {"choice", 2}, {"fase", 4}});
  // The bet differs from the winning one only in the height of the click, 610 in place of 390; the
  // race itself is the same.
  probe.click(2, 957, 610).click(4, 40, 100).start();
  const long end = probe.runToRaceEnd(3000);
  ASSERT_EQ(probe.chegada().record.fim, 1);
  ASSERT_EQ(probe.chegada().record.vitoria, 0);

  RaceGame g(loopStage(),
             {{"currentFase", 14}, {"choice", 2}, {"fase", 4}, {"rank", -10}, {"msgs", 1}});
  g.click(2, 957, 610).click(4, 40, 100).click(end + 2, 425, 620).start().runTo(end + 2);
  EXPECT_TRUE(g.restarted());
  // A lost race takes rank from -10 to -100, but currentFase and msgs keep the values the game was
  // started with.
  EXPECT_EQ(g.ini("rank"), -100);
  EXPECT_EQ(g.ini("currentFase"), 14);
  EXPECT_EQ(g.ini("msgs"), 1);
  g.runTo(end + 4);
  EXPECT_EQ(g.chegada().bet.started, 0) << "the race starts over with no bet";
  EXPECT_EQ(g.chegada().bet.manChoice, 0);
}

// Enter after a won race goes through the selection screen into the next
// stage at once: its maze picture must be asked for in every frame from the
// race's end on (a window loads it over those frames and frees what a frame
// neither draws nor asks for), so that the stage's first frame draws it.
struct NextStage {
  // The stage that is won; room and picture belong to the stage after it.
  int fase;
  const char* room;
  const char* picture;
};

class NextStagePicture : public ::testing::TestWithParam<NextStage> {};

TEST_P(NextStagePicture, IsAskedForFromTheRacesEndToTheStagesFirstFrame) {
  const NextStage& c = GetParam();
  const std::map<std::string, double> file{
      {"currentFase", 10 + c.fase}, {"choice", 2}, {"fase", c.fase}, {"msgs", 1}};
  // Declared outside the block because the probe game is destroyed at its end, before the second
  // game is built.
  long end = 0;
  {
    RaceGame probe(loopStage(c.fase), file);
    probe.click(2, 957, 390).click(4, 40, 100).start();
    end = probe.runToRaceEnd(3000);
    ASSERT_EQ(probe.chegada().record.vitoria, 1);
  }
  RaceGame g(loopStage(c.fase), file);
  g.click(2, 957, 390).click(4, 40, 100).key(end + 3, engine::Key::Enter).start().runTo(end);
  // The game already stands at the end frame, so the first pass checks that frame too. If the room
  // has not changed ten frames later the loop gives up, and the assertion on the room name fails.
  for (long frame = end; frame <= end + 10 && g.rt().roomName() != c.room; ++frame) {
    const std::string room = g.rt().roomName();
    g.runTo(frame);
    const auto& prepared = g.rt().lastFramePrepares();
    EXPECT_NE(std::find(prepared.begin(), prepared.end(), c.picture), prepared.end())
        << "frame " << frame << " in " << room;
  }
  ASSERT_EQ(g.rt().roomName(), c.room);
  // The loop stops as soon as the room name has changed, so one more frame is run to get the new
  // stage's drawing.
  g.runTo(g.rt().frameNumber() + 1);
  bool drawn = false;
  for (const engine::DrawCall& d : g.draws()) drawn = drawn || d.sprite == c.picture;
  EXPECT_TRUE(drawn) << "the stage's first frame draws its maze picture";
}

// One case steps to the next number in a series of rooms, the other from stage 10 to the first
// room of another series. The room serves as the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stages, NextStagePicture,
                         ::testing::Values(NextStage{4, "room_Int_05", "spr_Int_Lab_03_04_05"},
                                           NextStage{10, "room_Ave_01", "spr_Ave_Lab_01"}),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace race::testing
