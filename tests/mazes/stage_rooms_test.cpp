// Every stage maze of the game keeps the room rules, as `pardelume
// --check-rooms` proves them; one test per room so that they run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/room.h"
#include "mazes/format/maze_loader.h"
#include "mazes/register.h"

namespace {

const std::filesystem::path kRooms =
    std::filesystem::path(PARDELUME_TEST_FIXTURES) / ".." / ".." / "assets" / "rooms";

std::vector<std::string> stageMazes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kRooms))
    if (entry.path().extension() == ".maze")
      for (const std::string& room : mazes::mazeRoomNames(entry.path())) names.push_back(room);
  std::sort(names.begin(), names.end());
  return names;
}

class StageRoom : public ::testing::TestWithParam<std::string> {};

TEST_P(StageRoom, KeepsTheRoomRules) {
  engine::RoomLibrary all;
  mazes::registerRoomLoaders(all);
  all.addDirectory(kRooms);
  std::ostringstream faults;
  EXPECT_EQ(mazes::checkRoom(all, GetParam(), faults), 0) << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Game, StageRoom, ::testing::ValuesIn(stageMazes()),
                         [](const auto& info) { return info.param; });

}  // namespace
