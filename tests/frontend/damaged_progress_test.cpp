// A player's progress survives a damaged or hand-edited "info.ini": the game
// reads what it can, keeps the old file aside before writing over it, and
// never wraps a number round.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <ostream>

#include "engine/ini_store.h"
#include "engine/quoted_text.h"
#include "engine/settings_file.h"
#include "frontend/obj_select_fases.h"
#include "tests/frontend/screen_run.h"
#include "tests/support/file_bytes.h"

namespace frontend_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgress = "currentFase = 8\nrank = -300\nfase_initial = 8\n";

struct DamagedFile {
  const char* name;
  std::string bytes;
  bool keptAside;  // whether the file had lines that a rewrite loses
};

void PrintTo(const DamagedFile& c, std::ostream* os) {
  *os << c.name;
}

class DamagedProgressFile : public testing::TestWithParam<DamagedFile> {};

// The splash, then the main menu, whose start writes four keys.
TEST_P(DamagedProgressFile, KeepsTheProgressThroughTheMainMenusFirstWrite) {
  const DamagedFile& c = GetParam();
  ScreenRun run("");
  { std::ofstream(run.dataDir() / "info.ini", std::ios::binary) << c.bytes; }
  testing::internal::CaptureStderr();
  run.frames(70);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(run.room(), "room_MainMenu");

  engine::IniStore after(run.dataDir());
  EXPECT_EQ(after.read("currentFase", 1), 8);
  EXPECT_EQ(after.read("rank", 0), -300);
  EXPECT_EQ(after.read("fase_initial", 1), 8);
  EXPECT_EQ(after.read("contador", 0), 1);
  const fs::path copy = run.dataDir() / "info.ini.bak";
  EXPECT_EQ(fs::exists(copy), c.keptAside);
  if (c.keptAside) {
    EXPECT_EQ(testsupport::fileBytes(copy), c.bytes);
    // What was lost and where the original is, said once.
    const std::string file = engine::quotedPath(run.dataDir() / "info.ini");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(err.starts_with("pardelume: " + file + ": ")) << err;
    EXPECT_NE(err.find("; the original is kept as " + engine::quotedPath(copy)), std::string::npos)
        << err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedProgressFile,
    testing::Values(
        DamagedFile{"LineWithoutEquals", std::string("[var]\n") + kProgress + "idio\n", true},
        DamagedFile{"HalfWrittenLastLine", std::string("[var]\n") + kProgress + "idio", true},
        DamagedFile{"ByteOrderMark", std::string("\xEF\xBB\xBF[var]\n") + kProgress, false},
        DamagedFile{"TrailingNulBytes", std::string("[var]\n") + kProgress + std::string(64, '\0'),
                    true},
        DamagedFile{"WindowsLineEnds",
                    "[var]\r\ncurrentFase = 8\r\nrank = -300\r\nfase_initial = 8\r\n", false},
        DamagedFile{"BinaryLineBetween",
                    "[var]\ncurrentFase = 8\n\x89PNG\x1a\nrank = -300\nfase_initial = 8\n", true},
        DamagedFile{"KeyOfAnotherSection",
                    std::string("[var]\n") + kProgress + "[old]\nrank = -5\n", true},
        // A carriage return alone, as a stray byte or as another system's line end.
        DamagedFile{"CarriageReturnInTheHeader", std::string("[var\r]\n") + kProgress, true},
        DamagedFile{"CarriageReturnInAValue",
                    "[var]\ncurrentFase = \r8\nrank = -300\nfase_initial = 8\n", true},
        DamagedFile{"CarriageReturnBeforeAHeader",
                    std::string("[var]\nmusic = 1\r[x]\n") + kProgress, true},
        DamagedFile{"CarriageReturnForALineFeed",
                    "[var]\ncurrentFase = 8\rrank = -300\nfase_initial = 8\n", true},
        DamagedFile{"ValueThatIsNotANumber", std::string("[var]\nmusic = \"1\"\n") + kProgress,
                    true},
        DamagedFile{"EmptyValue", std::string("[var]\n") + kProgress + "som =\n", true},
        // A header as a hand edit may write it.
        DamagedFile{"HeaderInCapitals", std::string("[VAR]\n") + kProgress, false},
        DamagedFile{"HeaderWithAComment", std::string("[var] ; saved by hand\n") + kProgress,
                    false},
        DamagedFile{"HeaderInMixedCaseWithAHashComment",
                    std::string(" [Var]\t# note\n") + kProgress, false}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

// Keys the game never uses are kept, but only a few hundred: a file swollen
// with them would make every read and save of a stage entry slow.
TEST(UnknownKeys, OnlyTheFirstFewHundredAreKeptAndTheFileIsKeptAsItWas) {
  ScreenRun run("");
  std::string bytes = "[var]\n";
  for (int i = 0; i < 96000; ++i) bytes += "k" + std::to_string(i) + "=1\n";
  bytes += kProgress;
  { std::ofstream(run.dataDir() / "info.ini", std::ios::binary) << bytes; }
  testing::internal::CaptureStderr();
  run.frames(70);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(run.room(), "room_MainMenu");

  EXPECT_EQ(run.ini("currentFase"), 8);
  EXPECT_EQ(run.ini("rank"), -300);
  EXPECT_EQ(run.ini("fase_initial"), 8);
  EXPECT_EQ(run.ini("k0"), 1);
  EXPECT_EQ(run.ini("k255"), 1);
  EXPECT_FALSE(run.iniHas("k256"));
  EXPECT_LT(fs::file_size(run.dataDir() / "info.ini"), 8000u);
  EXPECT_EQ(testsupport::fileBytes(run.dataDir() / "info.ini.bak"), bytes);
  EXPECT_NE(err.find(": 95744 keys that the game does not use, beyond the first 256, were "
                     "dropped; the original is kept as " +
                     engine::quotedPath(run.dataDir() / "info.ini.bak")),
            std::string::npos)
      << err;
}

// A file just under the read limit, swollen by one key the game does not
// use: the save drops that key rather than write a file that no later start
// could read.
TEST(UnknownKeys, ASaveNeverWritesMoreThanTheGameReadsBack) {
  ScreenRun run("");
  std::string bytes = std::string("[var]\n") + kProgress;
  const std::string line = " = 1\n";
  bytes += "k" + std::string(1048566 - bytes.size() - 1 - line.size(), 'x') + line;
  ASSERT_EQ(bytes.size(), 1048566u);
  { std::ofstream(run.dataDir() / "info.ini", std::ios::binary) << bytes; }
  testing::internal::CaptureStderr();
  run.frames(70);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(run.room(), "room_MainMenu");

  EXPECT_LE(fs::file_size(run.dataDir() / "info.ini"), engine::kSettingsFileLimit);
  engine::IniStore nextStart(run.dataDir());
  EXPECT_EQ(nextStart.read("currentFase", 1), 8);
  EXPECT_EQ(nextStart.read("rank", 0), -300);
  EXPECT_EQ(nextStart.read("contador", 0), 1);
  EXPECT_EQ(testsupport::fileBytes(run.dataDir() / "info.ini.bak"), bytes);
  EXPECT_NE(err.find(": 1 key that the game does not use was dropped to keep the file within "
                     "1048576 bytes; the original is kept as "),
            std::string::npos)
      << err;
}

TEST(StoredNumbers, ALowScoreStaysAsLowAsAnIntAllowsInsteadOfWrapping) {
  ScreenRun run("room_Ini_01", "choice=1\nfase=1\ncurrentFase=1\nrank=-2147483000\n");
  run.key(2, engine::Key::Backspace);
  run.frames(3);
  EXPECT_EQ(run.room(), "room_SelectFases");
  EXPECT_EQ(run.ini("rank"), std::numeric_limits<int>::min());
}

// Initial 1 is the frontier of a hand-edited frontier below 1: leaving it
// unplayed costs what it costs on a new game.
TEST(StoredNumbers, AFrontierBelowOneIsInitialOne) {
  ScreenRun run("room_Ini_01", "choice=1\nfase=1\nmsgs=1\ncurrentFase=-4\n");
  run.key(2, engine::Key::Backspace);
  run.frames(3);
  EXPECT_EQ(run.room(), "room_SelectFases");
  EXPECT_EQ(run.ini("rank"), -1000);
  EXPECT_EQ(run.ini("currentFase"), 1);
}

TEST(StoredNumbers, AFrontierBeyondTheRangeOfAnIntLocksNothing) {
  ScreenRun run("room_SelectFases", "currentFase=9999999999\nrank=-1e10\n");
  run.frames(1);
  const auto& screen = run.the<frontend::ObjSelectFases>();
  EXPECT_EQ(screen.currentFase, std::numeric_limits<int>::max());
  EXPECT_EQ(screen.rank, std::numeric_limits<int>::min());
  EXPECT_TRUE(screen.unlocked(8, 10));
}

}  // namespace
}  // namespace frontend_test
