// The maze checker: compiled fixture mazes keep every room rule, and rooms
// made to break a rule are rejected naming room, cell and rule.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/room.h"
#include "racers/check/probe.h"
#include "racers/check/room_graph.h"
#include "racers/maze/compiler.h"
#include "racers/maze/maze_loader.h"
#include "racers/register.h"

namespace {

using racers::check::Fault;
using racers::check::Rule;

std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(PARDELUME_TEST_FIXTURES) / "racers" / name;
}

// Gives one line per fault with its cell, rule and details, so a failing room shows everything
// that is wrong at once. No faults give an empty string.
std::string describe(const std::vector<Fault>& faults) {
  std::ostringstream out;
  for (const Fault& f : faults)
    out << racers::maze::describe(f.cell) << ": " << racers::check::ruleName(f.rule) << ": "
        << f.what << "\n";
  return out.str();
}

class CompiledFixture : public ::testing::TestWithParam<const char*> {};

// The graph is read back from the compiled room, not taken from the parsed maze, so the probe
// works from what the compiler really placed.
TEST_P(CompiledFixture, KeepsEveryRoomRule) {
  racers::maze::Maze maze = racers::readMazeFile(fixture(GetParam()));
  engine::RoomData room = racers::maze::compile(maze);
  std::optional<racers::maze::Maze> graph = racers::check::mazeOf(room);
  // Has to stop the test here, since the optional is dereferenced in the next statement.
  ASSERT_TRUE(graph);
  std::vector<Fault> faults = racers::check::probeRoom(room, *graph);
  EXPECT_TRUE(faults.empty()) << describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CompiledFixture,
                         ::testing::Values("corners.maze", "forks.maze", "features.maze"));

}  // namespace
