// The maze format's README teaches by example: each example marked `maze` is
// a whole file, checked here as the room check checks the game's own mazes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/room.h"
#include "mazes/register.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Cuts the marked examples out of the README, writes each to a folder of its own under the name
// its first line gives, and runs the room check on that folder. An example passes when its name
// has the right form, it yields at least one room and the check counts no faults.
struct Example {
  std::string file;  // from its first line: "# room_X.maze: what it shows"
  std::string text;
};

std::vector<Example> examplesIn(const fs::path& readme) {
  std::istringstream in(testsupport::fileBytes(readme));
  std::vector<Example> examples;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!inside && line == "```maze") {
      inside = true;
      examples.emplace_back();
    } else if (inside && line == "```") {
      inside = false;
    } else if (inside) {
      Example& e = examples.back();
      // The text is empty only at an example's first line, since each line adds at least a
      // newline. In "# room_X.maze: ..." the colon is at 13, so 11 characters from index 2 give
      // "room_X.maze". The line itself stays in the text.
      if (e.text.empty()) e.file = line.substr(2, line.find(':') - 2);
      e.text += line + "\n";
    }
  }
  return examples;
}

TEST(MazeReadme, EveryExampleIsAFileThatPassesTheRoomCheck) {
  const fs::path readme = fs::path(PARDELUME_TEST_FIXTURES) / ".." / ".." / "mazes" / "README.md";
  const std::vector<Example> examples = examplesIn(readme);
  ASSERT_FALSE(examples.empty()) << readme << " shows no example marked maze";
  for (const Example& e : examples) {
    SCOPED_TRACE(e.file);
    ASSERT_TRUE(e.file.starts_with("room_") && e.file.ends_with(".maze"))
        << "an example's first line names its file: # room_Name.maze: ...";
    // A new folder and library for each example keep the rooms of one out of the check of the
    // next.
    testsupport::TempFolder dir;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // folder is read.
    std::ofstream(dir / e.file) << e.text;
    engine::RoomLibrary rooms;
    mazes::registerRoomLoaders(rooms);
    rooms.addDirectory(dir.path());
    // With no rooms loaded, a count of no faults would prove nothing.
    ASSERT_FALSE(rooms.names().empty());
    std::ostringstream faults;
    EXPECT_EQ(mazes::checkRooms(rooms, faults), 0) << faults.str();
  }
}

}  // namespace
