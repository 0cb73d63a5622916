// The room text format and the library that finds rooms by name.

#include <fstream>

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

// Room text is first parsed from strings in memory, where the name passed as second argument
// serves only to label errors, and then real files are written below `world.dataDir / "rooms"` for
// a `RoomLibrary` to index. The library tests share one fixture, which gives each test its own
// world and an empty library. A test writes its files before `addDirectory`, may teach the library
// another extension afterwards, and only then asks for rooms. Errors are expected as
// `std::runtime_error`, and their texts are compared because they must lead a reader to the faulty
// file and line.
TEST(RoomFile, ParsesHeaderInstancesAndSettings) {
  engine::RoomData room = engine::parseRoom(
      "# a stage\n"
      "room room_Ini_01 2400 1600 follow=obj_Bola background=#2e5e3d\n"
      "\n"
      "obj_BolaVermelha 120.5 -8\n"
      "   # indented comment\n"
      "obj_Cell 48 96 caso=9 visible=0\r\n",
      "ini01.room");
  EXPECT_EQ(room.name, "room_Ini_01");
  EXPECT_EQ(room.width, 2400);
  EXPECT_EQ(room.height, 1600);
  EXPECT_EQ(room.follow, "obj_Bola");
  // The bytes come out reversed: red 2e is the lowest byte and blue 3d the highest.
  EXPECT_EQ(room.background, 0x3d5e2eu);  // blue-green-red, as the game keeps colours
  // Blank lines and comments, the indented one included, make no instance.
  ASSERT_EQ(room.instances.size(), 2u);
  EXPECT_EQ(room.instances[0].kind, "obj_BolaVermelha");
  EXPECT_EQ(room.instances[0].x, 120.5);
  EXPECT_EQ(room.instances[0].y, -8);
  // That line ended in "\r\n": were the carriage return kept, visible would be "0\r". Values stay
  // text, whatever they look like.
  EXPECT_EQ(room.instances[1].settings,
            (std::map<std::string, std::string>{{"caso", "9"}, {"visible", "0"}}));
}

TEST(RoomFile, MalformedLinesNameSourceAndLine) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {"", "r.room: no 'room' header"},
      {"obj_A 1 2\n", "r.room:1: the first line must be"},
      {"room r 10\n", "r.room:1: expected 'room <name>"},
      {"room r ten 10\n", "r.room:1: width is not a number: 'ten'"},
      {"room r nan 10\n", "r.room:1: width is not a number: 'nan'"},
      {"room r 10 inf\n", "r.room:1: height is not a number: 'inf'"},
      {"room r 10 10\nobj_A -inf 2\n", "r.room:2: x is not a number: '-inf'"},
      {"room r 10 10\nobj_A 1 1e999\n", "r.room:2: y is not a number"},
      {"room r 0 10\n", "r.room:1: the room's size must be positive"},
      {"room r 10 10 chase=obj_A\n", "r.room:1: expected follow=<kind> or background"},
      {"room r 10 10 background=green\n", "r.room:1: expected a colour #rrggbb"},
      {"room r 10 10\n\nobj_A 1\n", "r.room:3: expected '<kind> <x> <y>"},
      {"room r 10 10\nobj_A 1 2y\n", "r.room:2: y is not a number: '2y'"},
      {"room r 10 10\nobj_A 1 2 solid\n", "r.room:2: expected key=value, found 'solid'"},
      {"room r 10 10\nobj_A 1 2 =1\n", "r.room:2: expected key=value"},
      {"room r 10 10\nobj_A 1 2 a=1 a=2\n", "r.room:2: setting 'a' given twice"},
      {"room r 10 10\nroom s 10 10\n", "r.room:2: a second room header"},
  };
  for (const Case& c : cases) {
    try {
      engine::parseRoom(c.text, "r.room");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      // Searching backwards from position 0 can match only at the start, so this asks whether the
      // message begins with the expected text; its tail may vary.
      EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
    }
  }
}

class RoomFolder : public ::testing::Test {
 protected:
  // Made here because an `ofstream` creates no folders: without them `write` would fail silently.
  RoomFolder() { std::filesystem::create_directories(world.dataDir / "rooms" / "stages"); }
  void write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk when `write`
    // returns. Writing the same name again replaces the old content.
    std::ofstream(world.dataDir / "rooms" / relative) << text;
  }
  World world;
  engine::RoomLibrary rooms;
};

TEST_F(RoomFolder, IndexesFilesBelowTheFolderByStemWithLoadersByExtension) {
  write("room_Menu.room", "room room_Menu 1280 720\nobj_Probe 1 2\n");
  write("stages/room_Ini_01.maze", "grid");
  write("README.md", "not a room");
  rooms.addDirectory(world.dataDir / "rooms");
  EXPECT_FALSE(rooms.has("room_Ini_01"));  // no loader for .maze yet
  // Added after the folder was indexed, yet the file becomes known without a second
  // `addDirectory`. The extension is given without its dot here and with it in another test; both
  // forms work.
  rooms.addLoader("maze", [](const std::filesystem::path& file) {
    engine::RoomData room;
    room.width = double(std::filesystem::file_size(file));
    return room;
  });
  EXPECT_TRUE(rooms.has("room_Ini_01"));
  EXPECT_FALSE(rooms.has("README"));
  // The loader left the name empty, so the library filled in the file's stem.
  EXPECT_EQ(rooms.load("room_Ini_01").name, "room_Ini_01");
  // "grid" is four bytes long, and the loader used the size as the width.
  EXPECT_EQ(rooms.load("room_Ini_01").width, 4);
  EXPECT_EQ(rooms.load("room_Menu").instances.size(), 1u);
  // Names come sorted, from subfolders too, and a file without a loader is not listed.
  EXPECT_EQ(rooms.names(), (std::vector<std::string>{"room_Ini_01", "room_Menu"}));

  engine::RoomData shadow;
  shadow.name = "room_Menu";
  rooms.add(shadow);  // rooms made in code win over files
  EXPECT_TRUE(rooms.load("room_Menu").instances.empty());
}

// A format tells a room's picture when its file is indexed, so that asking
// reads no file; a room two files hold, or none, has none to tell.
TEST_F(RoomFolder, TellsARoomsPictureWithoutBuildingIt) {
  write("room_Ini_01.maze", "");
  write("room_Ini_02.maze", "");
  // The same stem as the file above, in another folder: the name is now ambiguous.
  write("stages/room_Ini_02.maze", "");
  write("room_Menu.room", "room room_Menu 1280 720\n");
  rooms.addDirectory(world.dataDir / "rooms");
  // The three functions give the names of the rooms a file holds, build one of them, and tell its
  // picture. The builder throws, so a `picture` call that built the room would fail the test.
  rooms.addFormat(".maze", {[](const std::filesystem::path& file) {
                              return std::vector<std::string>{file.stem().string()};
                            },
                            [](const std::filesystem::path&, std::string_view) -> engine::RoomData {
                              throw std::runtime_error("never built here");
                            },
                            [](const std::filesystem::path& file, std::string_view room) {
                              return "spr_" + std::string(room) + "_" +
                                     std::to_string(std::filesystem::file_size(file));
                            }});
  // Five bytes now, but the file was empty when indexed: a picture worked out on asking would end
  // in _5 instead of the _0 expected below.
  write("room_Ini_01.maze", "grown");
  EXPECT_EQ(rooms.picture("room_Ini_01"), "spr_room_Ini_01_0");
  EXPECT_EQ(rooms.picture("room_Ini_02"), "");
  EXPECT_EQ(rooms.picture("room_Menu"), "");
  EXPECT_EQ(rooms.picture("room_Missing"), "");
  engine::RoomData made;
  made.name = "room_Ini_01";
  made.picture = "spr_Made";
  rooms.add(made);
  EXPECT_EQ(rooms.picture("room_Ini_01"), "spr_Made");
}

TEST_F(RoomFolder, BadFilesAreErrorsNamingTheFile) {
  write("room_Bad.room", "room room_Bad 10 10\nobj_A x 1\n");
  // The header disagrees with the file's stem, which is an error, unlike a name left empty.
  write("room_Other.room", "room room_Elsewhere 10 10\n");
  write("room_Throws.maze", "");
  rooms.addDirectory(world.dataDir / "rooms");
  rooms.addLoader(".maze", [](const std::filesystem::path&) -> engine::RoomData {
    // This message names no file; the library must put the file's name in front of it.
    throw std::runtime_error("cell 3 4 has no exits");
  });
  struct Case {
    const char* room;
    const char* expected;
  };
  for (const Case& c : {Case{"room_Bad", "room_Bad.room:2: x is not a number"},
                        Case{"room_Other", "names room room_Elsewhere"},
                        Case{"room_Throws", "room_Throws.maze: cell 3 4 has no exits"},
                        Case{"room_Missing", "no room named \"room_Missing\""}}) {
    try {
      rooms.load(c.room);
      ADD_FAILURE() << c.room;
    } catch (const std::runtime_error& e) {
      // Looked for anywhere in the message, since other text, such as the folder, may come before
      // it.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // A missing folder is an error, not an empty index.
  EXPECT_THROW(rooms.addDirectory(world.dataDir / "nowhere"), std::runtime_error);
}

}  // namespace
}  // namespace enginetest
