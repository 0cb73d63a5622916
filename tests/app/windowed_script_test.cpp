// A game in a window, under a driver that shows nothing, follows a script as a
// headless run does: the way to measure the real renderer.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/game_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fresh_folder.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

TEST(WindowedScript, TheScriptDrivesTheWindowAndTheRunEndsAfterItsFrames) {
  const fs::path dir = testsupport::freshFolder("windowed-script");
  std::ofstream(dir / "info.ini") << "[var]\ncurrentFase = 12\n";
  // The next-page arrow on frame 3 moves the cursor to Semiprofessional, the
  // next-stage arrow of its column on frame 6 shows its stage 2.
  std::ofstream(dir / "tour.txt") << "3 press 710 680\n4 release\n6 press 370 360\n7 release\n";
  GameProcess p;
  p.args = {"--room",     "room_SelectFases",
            "--frames",   "12",
            "--seed",     "3",
            "--input",    (dir / "tour.txt").string(),
            "--dump",     (dir / "end.json").string(),
            "--data-dir", dir.string()};
  p.env = {{"SDL_VIDEODRIVER", "offscreen"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
  const GameExit run = runGame(p);
  ASSERT_EQ(run.signal, 0) << run.err;
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json dump = nlohmann::json::parse(testsupport::fileBytes(dir / "end.json"));
  EXPECT_EQ(dump["frames"], 12);
  EXPECT_EQ(dump["room"], "room_SelectFases");
  // Saved as a closed window saves.
  const std::string saved = testsupport::fileBytes(dir / "info.ini");
  EXPECT_NE(saved.find("choice = 4"), std::string::npos) << saved;
  EXPECT_NE(saved.find("fase_semiprofessional = 2"), std::string::npos) << saved;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace apptest
