// What a player sees of two devices in the stage rooms: every police officer
// in plain view from the first frame (the debug view hides it only with the
// markers), and the teleport exit shaking while its entrances stand still.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frontend/leagues.h"
#include "mazes/format/maze_loader.h"
#include "racers/markers.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"

namespace leagues::testing {
namespace {

// Cells are addressed column first, and a position may hold no cell, so the pointer is tested
// before its type is read.
bool holdsAnOfficer(const mazes::Maze& m) {
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      if (m.at(c, r) && m.at(c, r)->type == mazes::CellType::Police) return true;
  return false;
}

// Called while GoogleTest registers the suite, before any test runs, so the cases follow the maze
// files. One file can serve several rooms, and each that belongs to a stage becomes a case of its
// own.
std::vector<std::string> roomsWithOfficers() {
  std::vector<std::string> out;
  for (const std::filesystem::path& file : gameMazeFiles()) {
    if (!holdsAnOfficer(mazes::readMazeFile(file))) continue;
    for (const std::string& room : mazes::mazeRoomNames(file))
      if (frontend::stageOfRoom(room)) out.push_back(room);
  }
  // Sorting keeps the order of the cases independent of the order in which the files are listed.
  std::sort(out.begin(), out.end());
  return out;
}

// The room must be a stage's, since the result is dereferenced unchecked; roomsWithOfficers has
// already dropped the others.
StageOf stageOf(const std::string& room) {
  const frontend::StageId id = *frontend::stageOfRoom(room);
  return {id.league, id.stage};
}

// Counts the visible flag, not what was painted. It gives 0 for hidden instances and for none at
// all, so callers first assert that the kind is present.
int shown(LeagueWorld& w, std::string_view kind) {
  int n = 0;
  for (engine::Instance* i : all(w.rt(), kind)) n += i->visible ? 1 : 0;
  return n;
}

class StageOfficers : public ::testing::TestWithParam<std::string> {};

// Drawn means drawn over the maze picture, which the league object paints
// in the same layer.
TEST_P(StageOfficers, EveryOfficerIsDrawnOverTheMazeInTheFirstFrame) {
  LeagueWorld w(stageOf(GetParam()));
  w.frames(1);
  const std::vector<engine::Instance*> officers = all(w.rt(), racers::kBlitz.name);
  ASSERT_FALSE(officers.empty());
  EXPECT_EQ(shown(w, racers::kBlitz.name), static_cast<int>(officers.size()));
  std::set<std::pair<double, double>> drawnAt;
  // Draws are listed in painting order. The flag is set only by a picture met before the first
  // officer: picture then officer gives true, officer then picture leaves it false.
  bool pictureFirst = false, officerSeen = false;
  for (const engine::DrawCall& c : w.game().lastDraws()) {
    if (c.layer != engine::Layer::Room || c.type != engine::DrawCall::Type::Sprite) continue;
    if (c.sprite == "spr_Blitz") {
      drawnAt.insert({c.x, c.y});
      officerSeen = true;
    } else if (c.sprite.find("_Lab_") != std::string::npos && !officerSeen) {
      pictureFirst = true;
    }
  }
  for (engine::Instance* o : officers)
    EXPECT_TRUE(drawnAt.count({o->x, o->y})) << "officer at " << o->x << ", " << o->y;
  EXPECT_TRUE(pictureFirst) << "the maze picture lies over the officers";
}

INSTANTIATE_TEST_SUITE_P(Game, StageOfficers, ::testing::ValuesIn(roomsWithOfficers()),
                         [](const auto& info) { return stageName(info.param); });

// Intermediate 7 is the stage whose pages introduce the officer.
TEST(StageDebugView, InsertShowsTheMarkersThenHidesThemWithTheOfficers) {
  using app::ScriptEvent;
  // One Insert falls on each of frames 2, 3 and 4, and each frames(1) below plays one frame. The
  // view goes from officers alone, to markers and officers, to neither, and then back to both.
  LeagueWorld w(
      StageOf{2, 7}, {{"msgs", 1}},
      {ScriptEvent::keyPress(2, engine::Key::Insert), ScriptEvent::keyPress(3, engine::Key::Insert),
       ScriptEvent::keyPress(4, engine::Key::Insert)});
  const int officers = static_cast<int>(all(w.rt(), racers::kBlitz.name).size());
  // Without an officer in the room, the later comparisons would hold as 0 equals 0.
  ASSERT_GT(officers, 0);
  w.frames(1);
  EXPECT_EQ(shown(w, racers::ObjMina::kKind), 0);
  EXPECT_EQ(shown(w, racers::kBlitz.name), officers);
  w.frames(1);
  EXPECT_EQ(shown(w, racers::ObjMina::kKind), 1) << "the first Insert shows the markers";
  EXPECT_GT(shown(w, racers::ObjSprint::kKind), 0);
  EXPECT_EQ(shown(w, racers::kBlitz.name), officers) << "and leaves the officers in view";
  w.frames(1);
  EXPECT_EQ(shown(w, racers::ObjMina::kKind), 0);
  EXPECT_EQ(shown(w, racers::ObjSprint::kKind), 0);
  EXPECT_EQ(shown(w, racers::kBlitz.name), 0) << "the second hides the officers with the markers";
  EXPECT_TRUE(w.spriteDraws("spr_Blitz", engine::Layer::Room).empty());
  w.frames(1);
  EXPECT_EQ(shown(w, racers::kBlitz.name), officers);
  EXPECT_EQ(shown(w, racers::ObjMina::kKind), 1);
}

// Professional 10 is the stage whose pages say that every still square
// leads to the one that vibrates.
TEST(StageTeleports, TheExitShakesFromItsSecondPictureWhileTheEntrancesStandStill) {
  LeagueWorld w(StageOf{5, 10}, {{"msgs", 1}});
  const std::size_t entrances = all(w.rt(), racers::kA.name).size();
  ASSERT_GT(entrances, 0u);
  ASSERT_EQ(all(w.rt(), racers::kB.name).size(), 1u);
  const engine::Instance& exit = *all(w.rt(), racers::kB.name).front();
  std::set<int> exitPictures;
  for (int frame = 1; frame <= 30; ++frame) {
    w.frames(1);
    int still = 0;
    // Entrances and exit share one sprite, so a draw is told apart by where it stands: at the
    // exit's x and y it is the exit's, anywhere else it counts as an entrance.
    for (const engine::DrawCall& c : w.spriteDraws("spr_AB", engine::Layer::Room)) {
      if (c.x == exit.x && c.y == exit.y) {
        exitPictures.insert(static_cast<int>(c.frame));
        if (frame == 1) {
          // Pictures count from 0, so the second one is 1.
          EXPECT_GE(c.frame, 1) << "the exit starts on its second picture";
        }
      } else {
        EXPECT_EQ(c.frame, 0) << "an entrance moved";
        ++still;
      }
    }
    // Every entrance must be drawn in each of the 30 frames, so one that vanished for a frame
    // would fail here.
    EXPECT_EQ(still, static_cast<int>(entrances)) << "frame " << frame;
  }
  // The set holds distinct pictures: an exit stuck on one gives 1 and one flipping between two
  // gives 2, and both fail.
  EXPECT_GE(exitPictures.size(), 3u) << "the exit does not shake";
}

}  // namespace
}  // namespace leagues::testing
