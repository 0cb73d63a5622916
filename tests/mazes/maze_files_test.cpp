// Maze files as the room library finds them: a file may build several rooms,
// each found by its own name, sharing one maze and one picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/leagues.h"
#include "engine/room.h"
#include "mazes/format/maze_loader.h"
#include "mazes/register.h"
#include "tests/support/temp_folder.h"

namespace {

const char* kShared =
    "# three stages on one maze\n"
    "room room_Int_03 racers 2 league obj_Int start up\n"
    "room room_Int_04 racers 4\n"
    "room room_Int_05 racers 8 start up\n"
    "league obj_Ave\n"
    "start down\n"
    "maze\n"
    "o-o-o\n"
    "|   |\n"
    "S   F\n"
    "|\n"
    "o\n";

int racersIn(const engine::RoomData& room) {
  return static_cast<int>(std::count_if(room.instances.begin(), room.instances.end(),
                                        [](auto& i) { return i.kind.starts_with("obj_Bola"); }));
}

TEST(MazeFiles, OneFileBuildsEachOfItsRoomsByName) {
  testsupport::TempFolder dir;
  std::ofstream(dir / "room_Int_03_04_05.maze") << kShared;
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(dir.path());
  EXPECT_EQ(rooms.names(), (std::vector<std::string>{"room_Int_03", "room_Int_04", "room_Int_05"}));
  EXPECT_FALSE(rooms.has("room_Int_03_04_05"));
  struct Want {
    const char* room;
    int racers;
    std::string_view league;
  } wants[] = {{"room_Int_03", 2, common::leagueOf(2)->object},
               {"room_Int_04", 4, common::leagueOf(3)->object},
               {"room_Int_05", 8, common::leagueOf(3)->object}};
  for (const Want& w : wants) {
    engine::RoomData room = rooms.load(w.room);
    EXPECT_EQ(room.name, w.room);
    EXPECT_EQ(racersIn(room), w.racers) << w.room;
    EXPECT_EQ(room.instances.back().kind, w.league) << w.room;
  }
  mazes::Maze file = mazes::readMazeFile(dir / "room_Int_03_04_05.maze");
  EXPECT_EQ(file.picture, "spr_Int_Lab_03_04_05");
  EXPECT_EQ(mazes::forRoom(file, "room_Int_05").startHeading, 3);
  EXPECT_EQ(mazes::forRoom(file, "room_Int_04").startHeading, 1);  // the header's
  EXPECT_EQ(mazes::forRoom(file, "room_Int_05").picture, "spr_Int_Lab_03_04_05");
  EXPECT_THROW(mazes::forRoom(file, "room_Int_06"), mazes::MazeError);
}

TEST(MazeFiles, APictureLineNamesTheSharedPicture) {
  testsupport::TempFolder dir;
  std::ofstream(dir / "room_Ave_09_Semi_07.maze")
      << "room room_Ave_09\nroom room_Semi_07 racers 8\npicture spr_Ave_Lab_09_Semi_Lab_07\n"
         "maze\nS-F\n";
  mazes::Maze file = mazes::readMazeFile(dir / "room_Ave_09_Semi_07.maze");
  EXPECT_EQ(file.picture, "spr_Ave_Lab_09_Semi_Lab_07");
  EXPECT_EQ(mazes::mazeRoomNames(dir / "room_Ave_09_Semi_07.maze"),
            (std::vector<std::string>{"room_Ave_09", "room_Semi_07"}));
}

// The room library tells each room's picture from the header alone, as the
// whole file names it: its picture line (the last, if two), none, or the
// file's name; a grid with a fault does not keep it from telling.
TEST(MazeFiles, TheLibraryTellsAPictureFromTheHeader) {
  testsupport::TempFolder dir;
  std::ofstream(dir / "room_Ave_09_Semi_07.maze")
      << "room room_Ave_09\nroom room_Semi_07\npicture spr_Old # first\n"
         "picture spr_Ave_Lab_09_Semi_Lab_07\nmaze\nS-q\n";
  std::ofstream(dir / "room_Int_03_04_05.maze") << kShared;
  std::ofstream(dir / "room_Ini_02.maze") << "picture none\nmaze\nS-F\n";
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(dir.path());
  EXPECT_EQ(rooms.picture("room_Semi_07"), "spr_Ave_Lab_09_Semi_Lab_07");
  EXPECT_EQ(rooms.picture("room_Int_04"), "spr_Int_Lab_03_04_05");
  EXPECT_EQ(rooms.picture("room_Int_04"), rooms.load("room_Int_04").picture);
  EXPECT_EQ(rooms.picture("room_Ini_02"), "");
  EXPECT_EQ(rooms.picture("room_Ini_03"), "");
}

// A room named by two files is a fault of the game's data, found when it is
// loaded; a file whose grid is broken still names its rooms and reports the
// fault when one is loaded.
TEST(MazeFiles, FaultsNameTheFiles) {
  testsupport::TempFolder dir;
  std::ofstream(dir / "room_Int_03_04_05.maze") << kShared;
  std::ofstream(dir / "room_Int_04.maze") << "maze\nS-F\n";
  std::ofstream(dir / "room_Int_06_07.maze") << "room room_Int_06\nroom room_Int_07\nmaze\nS-q\n";
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(dir.path());
  auto message = [&](const char* room) {
    try {
      rooms.load(room);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("loaded");
  };
  EXPECT_NE(message("room_Int_04").find("is in two files"), std::string::npos);
  EXPECT_TRUE(rooms.has("room_Int_07"));
  EXPECT_NE(message("room_Int_07").find("room_Int_06_07.maze:4: unknown cell symbol \"q\""),
            std::string::npos)
      << message("room_Int_07");
  EXPECT_EQ(message("room_Int_03"), "loaded");
}

}  // namespace
