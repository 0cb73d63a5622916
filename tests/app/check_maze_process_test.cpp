// A check that runs long says how far it has come, and one stopped by a
// signal leaves none of its scratch folders behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <fstream>
#include <string>

#include "tests/app/game_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace apptest {
namespace {

// As many crossroads as a maze may hold, beneath a start and a finish: the
// slowest maze there is to prove.
std::string crossroadsMaze() {
  constexpr int kCols = 16, kRows = 15;
  std::string text = "start down\nmaze\nS" + std::string(2 * kCols - 3, ' ') + "F\n|" +
                     std::string(2 * kCols - 3, ' ') + "|\n";
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols && row > 0; ++col) text += col == 0 ? "|" : " |";
    if (row > 0) text += "\n";
    for (int col = 0; col < kCols; ++col) text += col == 0 ? "o" : "-o";
    text += "\n";
  }
  return text;
}

TEST(CheckMazeProcess, SaysHowFarItHasComeAndLeavesNoScratchFoldersWhenStopped) {
  testsupport::TempFolder maze, scratch;
  std::ofstream(maze / "room_Crossroads.maze") << crossroadsMaze();
  for (int stop : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(stop));
    GameProcess p;
    p.args = {"--check-maze", (maze / "room_Crossroads.maze").string()};
    p.env["TMPDIR"] = scratch.path().string();
    p.signal = stop;
    // Stopped once it has said how far it has come, while it proves.
    p.ready = [](pid_t game) {
      // Until the game has started, its standard error is still this test's.
      const std::filesystem::path err = "/proc/" + std::to_string(game) + "/fd/2";
      return std::filesystem::is_regular_file(err) &&
             testsupport::fileBytes(err).find("room_Crossroads: proving, ") != std::string::npos;
    };
    const GameExit exit = runGame(p);
    EXPECT_EQ(exit.signal, stop) << exit.err;
    EXPECT_NE(exit.err.find("% done ("), std::string::npos) << exit.err;
    EXPECT_NE(exit.err.find(" racer runs)\n"), std::string::npos) << exit.err;
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
  }
}

}  // namespace
}  // namespace apptest
