#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/kind.h"
#include "mazes/format/maze.h"
#include "tests/leagues/stage_agreement.h"
#include "tests/support/stages.h"

namespace leagues::testing {

using testsupport::ByStage;
using testsupport::everyStage;
using testsupport::stageName;
using testsupport::stagesWhere;

// Where a stage's facts come from: a stage room, the maze files of its world
// (by default the game's) and kinds a fixture adds (a league object of its own).
struct StageSource {
  std::string room;                              // room_<Lg>_<NN>
  std::vector<std::filesystem::path> mazeFiles;  // empty: the game's
  std::function<void(engine::KindRegistry&)> addKinds;
};

// The game's maze files, and the stage rooms they build, sorted.
std::vector<std::filesystem::path> gameMazeFiles();
std::vector<std::string> stageRooms(const std::vector<std::filesystem::path>& mazeFiles);

// The game's maze as stage 1 to 10 of league 1 to 8 sees it: the one home of
// its racer count, start heading, respawn point, elbows' ways in and picture.
mazes::Maze stageMaze(int league, int stage);
// The side racers come into each elbow by, by elbow number (reading order).
std::vector<int> elbowWaysIn(const mazes::Maze& m);

// Builds the stage room headless as the selection screen enters it ("choice"
// and "fase" in a fresh "info.ini") and reads what its league object wrote,
// what the room holds and what its first frame shows.
StageFacts readStage(const StageSource& source);
StageFacts readStage(const std::string& gameRoom);

}  // namespace leagues::testing
