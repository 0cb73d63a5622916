// What --check-maze says of a maze file it cannot prove: on standard error,
// with the file's own text quoted and cut as paths are, and what is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/game_process.h"
#include "tests/support/temp_folder.h"

namespace apptest {
namespace {

struct MessageCase {
  const char* name;
  std::string text;  // of room_Said.maze; empty: a folder of that name
  const char* says;
};

const MessageCase kCases[] = {
    {"AControlSequenceForASetting", "\x1b[2J\nmaze\nS-F\n", "unknown setting \"\\x1B[2J\""},
    {"ANulInANumber", std::string("racers 4\0x\nmaze\nS-F\n", 21),
     "expected a whole number, got \"4\\x00x\""},
    {"AFiveMegabyteFirstWord", std::string(5'000'000, 'w') + "\nmaze\nS-F\n",
     "unknown setting \"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\"... (5000000 bytes)"},
    {"AFolderNamedLikeAMaze", "", "room_Said.maze\" is a folder, not a file"},
    {"ARoomNamedTwiceInOneFile", "room room_A\nroom room_A\nstart right\nmaze\nS-F\n",
     "room_Said.maze:2: room \"room_A\" is named twice"},
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

class CheckMazeMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CheckMazeMessage, IsQuotedOnStandardErrorAndSaysWhatIsWrong) {
  const MessageCase& c = GetParam();
  testsupport::TempFolder folder;
  const std::filesystem::path file = folder / "room_Said.maze";
  if (c.text.empty())
    std::filesystem::create_directory(file);
  else
    std::ofstream(file, std::ios::binary) << c.text;
  GameProcess p;
  p.args = {"--check-maze", file.string()};
  const GameExit exit = runGame(p);
  EXPECT_EQ(exit.status, 1) << exit.err;
  EXPECT_EQ(exit.out, "");
  EXPECT_NE(exit.err.find(c.says), std::string::npos) << exit.err;
  EXPECT_EQ(exit.err.find('\x1b'), std::string::npos) << exit.err;
  EXPECT_LT(exit.err.size(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Mazes, CheckMazeMessage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A room's name comes from its file too: the lines that name it quote it.
TEST(CheckMazeRoomName, IsQuotedWhenItIsNoPlainName) {
  testsupport::TempFolder folder;
  const std::filesystem::path file = folder / "room_Said.maze";
  std::ofstream(file) << "room \x1b[2J\nstart right\nmaze\nS-F\n";
  GameProcess p;
  p.args = {"--check-maze", file.string()};
  const GameExit exit = runGame(p);
  EXPECT_EQ(exit.status, 0) << exit.err;
  EXPECT_EQ(exit.out.rfind("\"\\x1B[2J\": passes: ", 0), 0u) << exit.out;
  EXPECT_EQ((exit.out + exit.err).find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace apptest
