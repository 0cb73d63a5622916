/*
 * Tests the command line at two levels. The first tests call parseCommandLine directly and look at
 * the options it fills in or the UsageError it throws; the later ones run the built game through a
 * shell and look at its exit status and what it prints. In those runs 0 stands for success, 1 for
 * a window or maze that fails and 2 for bad input, so a changed status shows up here even when the
 * message stays the same.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using app::CommandLine;
using app::parseCommandLine;
using app::UsageError;

TEST(CommandLine, ReadsEveryFlag) {
  testsupport::TempFolder folder;
  // Written before the call because the parser reads the script itself: the single line comes back
  // as one event in game.script.
  std::ofstream(folder / "in.txt") << "2 key space\n";
  const CommandLine line = parseCommandLine(
      {"--headless", "--room", "room_Ini_01", "--frames", "90", "--seed", "18446744073709551615",
       "--data-dir", folder.path().string(), "--input", (folder / "in.txt").string(), "--dump",
       "out.json", "--screenshot", "shot.png", "--at", "12"});
  EXPECT_TRUE(line.game.headless);
  EXPECT_EQ(line.game.room, "room_Ini_01");
  EXPECT_EQ(line.game.frames, 90);
  // The largest value 64 unsigned bits hold, 2^64 - 1, so a parser that went through a signed or
  // floating type would lose it.
  EXPECT_EQ(line.game.seed, 18446744073709551615ull);
  EXPECT_EQ(line.game.dataDir, folder.path());
  ASSERT_EQ(line.game.script.size(), 1u);
  EXPECT_EQ(line.game.script[0].key, engine::Key::Space);
  EXPECT_EQ(line.dump, "out.json");
  EXPECT_EQ(line.game.screenshot, "shot.png");
  EXPECT_EQ(line.game.screenshotAt, 12);
  EXPECT_FALSE(line.checkRooms);
  EXPECT_FALSE(line.workers.has_value());
}

TEST(CommandLine, TheRoomCheckTakesItsNumberOfWorkers) {
  const CommandLine line = parseCommandLine({"--check-rooms", "--workers", "3"});
  EXPECT_TRUE(line.checkRooms);
  EXPECT_EQ(line.workers, 3u);
}

// A game in a window may run for days: it records sounds and room changes only
// for a dump.
TEST(CommandLine, OnlyADumpOrAHeadlessRunKeepsRecords) {
  EXPECT_FALSE(parseCommandLine({}).game.keepLogs);
  EXPECT_TRUE(parseCommandLine({"--dump", "out.json"}).game.keepLogs);
  EXPECT_TRUE(parseCommandLine({"--headless"}).game.keepLogs);
}

TEST(CommandLine, NoArgumentsOpensTheWindowAtTheStart) {
  const CommandLine line = parseCommandLine({});
  EXPECT_FALSE(line.game.headless);
  EXPECT_FALSE(line.game.room.has_value());
  // -1 stands for no frame count given; 0 is a real count, which a headless run may ask for.
  EXPECT_EQ(line.game.frames, -1);
  EXPECT_FALSE(line.game.seed.has_value());
}

TEST(CommandLine, BadArgumentsAreUsageErrorsThatSayWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Several entries pin a boundary: --seed refuses 99999999999999999999, which is past 2^64 - 1,
  // and --at and --workers refuse 0 because they start at 1. A flag followed by another flag
  // counts as lacking its value, so --frames is not taken for a room's name. Text quoted back has
  // its control bytes escaped, and a very long word is cut and followed by its size.
  const Case cases[] = {
      {{"--headles"}, "unknown argument \"--headles\""},
      {{"room_Splash"}, "unknown argument"},
      {{"--headless", "--room"}, "--room needs a value"},
      {{"--headless", "--room", "--frames", "3"}, "--room needs a value"},
      {{"--headless", "--frames"}, "--frames needs a value"},
      {{"--headless", "--frames", "ten"}, "--frames needs a whole number"},
      {{"--headless", "--frames", "-1"}, "--frames needs a whole number"},
      {{"--headless", "--frames", "3x"}, "--frames needs a whole number"},
      {{"--headless", "--seed", "-4"}, "--seed needs a whole number"},
      {{"--headless", "--seed", "1.5"}, "--seed needs a whole number"},
      {{"--headless", "--seed", "99999999999999999999"}, "--seed needs a whole number"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot and --at go together"},
      {{"--headless", "--at", "3"}, "--screenshot and --at go together"},
      {{"--headless", "--screenshot", "a.png", "--at", "0"}, "--at needs a whole number from 1"},
      {{"--headless", "--input", "/no/such/script.txt"}, "cannot read \"/no/such/script.txt\""},
      {{"--headless", "--workers", "2"}, "--workers goes with --check-rooms"},
      {{"--check-rooms", "--workers", "0"}, "--workers needs a whole number from 1"},
      {{"--headless", "--input", "/tmp"}, "--input: \"/tmp\" is a folder"},
      {{"--headless", "--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
      {{"--headless", "--frames", "1\x07\x1b[31m"}, "not \"1\\x07\\x1B[31m\""},
      {{std::string(5000, 'x')},
       "unknown argument \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"... (5000 bytes)"},
  };
  for (const Case& c : cases) {
    try {
      parseCommandLine(c.args);
      ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
          << testing::PrintToString(c.args) << " -> " << e.what();
    }
  }
}

TEST(CommandLine, AMalformedScriptLineIsAUsageError) {
  testsupport::TempFolder folder;
  std::ofstream(folder / "in.txt") << "1 key enter\n2 press 5\n";
  try {
    parseCommandLine({"--headless", "--input", (folder / "in.txt").string()});
    FAIL() << "accepted a malformed script";
  } catch (const UsageError& e) {
    EXPECT_NE(std::string(e.what()).find("in.txt\":2:"), std::string::npos) << e.what();
  }
}

// The built game, run as a player or a script would run it.
struct GameRun {
  int status;
  std::string out, err;
};

// `env` goes before the command, to set or unset variables for it.
GameRun runGame(const std::string& args, const std::string& env = "") {
  // The test program lies one folder below the build's top, where the game is, hence two parent
  // steps: one drops the program's name, the other its folder.
  const std::filesystem::path exe =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "pardelume";
  testsupport::TempFolder folder;
  // Goes to a shell unquoted, so args and env must hold no spaces or shell characters that are not
  // meant as such.
  const std::string command = env + " " + exe.string() + " " + args + " >" +
                              (folder / "out").string() + " 2>" + (folder / "err").string();
  const int raw = std::system(command.c_str());
  // Both files are read into the result before the temporary folder goes out of scope.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, testsupport::fileBytes(folder / "out"),
          testsupport::fileBytes(folder / "err")};
}

TEST(CommandLine, HelpPrintsTheUsageOnStandardOutput) {
  // The last entry shows that --help wins over another flag: the usage is printed and nothing
  // else.
  for (const char* flag : {"--help", "-h", "--headless --help"}) {
    const GameRun run = runGame(flag);
    EXPECT_EQ(run.status, 0) << flag << ": " << run.err;
    EXPECT_EQ(run.out, app::kUsage) << flag;
    EXPECT_EQ(run.err, "") << flag;
  }
}

// Without a display SDL would fall back to a driver that shows nothing.
TEST(CommandLine, AWindowWithoutADisplayIsAnError) {
  testsupport::TempFolder folder;
  const std::string args = "--frames 2 --data-dir " + folder.path().string();
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
  const GameRun run = runGame(args, noDisplay);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("there is no display"), std::string::npos) << run.err;
  // The system's video and sound libraries leave memory behind at the exit.
  const GameRun asked =
      runGame(args, noDisplay + " SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
  // Naming a driver outright counts as asking for it, so the same command, still with no display,
  // now succeeds.
  EXPECT_EQ(asked.status, 0) << asked.err;
}

TEST(CommandLine, TheGameExitsWithTwoAndAMessageOnBadInput) {
  testsupport::TempFolder folder;
  std::ofstream(folder / "bad.txt") << "1 wiggle\n";
  // Only the room case has nothing wrong in its flags or script, so it gets a data folder of its
  // own instead of the default one.
  const std::string dataDir = " --data-dir " + folder.path().string();
  struct Case {
    std::string args;
    const char* says;
  };
  const Case cases[] = {
      {"--bogus", "unknown argument"},
      {"--headless --frames", "--frames needs a value"},
      {"--headless --frames many", "whole number"},
      {"--headless --room room_Nowhere --frames 1" + dataDir, "there is no room \"room_Nowhere\""},
      {"--headless --input " + (folder / "bad.txt").string(), "bad.txt\":1: unknown event"},
  };
  for (const Case& c : cases) {
    const GameRun run = runGame(c.args);
    EXPECT_EQ(run.status, 2) << c.args << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
  }
}

// A maze being written is checked alone; a pass says what was proved.
TEST(CommandLine, CheckMazeProvesOneFileAndSaysWhat) {
  // In the first maze S, two o's and F make the 4 cells, and the two dashes and the bar make the 3
  // links. In the second, F has an o on either side, so it has two links and is refused with
  // status 1. The third is refused for its extension with status 2, as a bad argument would be.
  struct Case {
    const char* what;
    const char* file;
    const char* text;
    int status;
    const char* said;
  } cases[] = {
      {"a maze that passes", "room_Loop.maze", "start right\nmaze\nS-o\n  |\nF-o\n", 0,
       "room_Loop: passes: 4 cells and 3 links: every link run both ways"},
      {"a finish that is no dead end", "room_Bad.maze", "start right\nmaze\nS-o-F-o\n", 1,
       "'F' must be a dead end"},
      {"a file of another kind", "room_Loop.room", "", 2, "is not a .maze file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder folder;
    std::ofstream(folder / c.file) << c.text;
    const GameRun run = runGame("--check-maze " + (folder / c.file).string());
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
  }
}

}  // namespace
