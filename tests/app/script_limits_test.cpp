// An input script cannot exhaust the memory: what is too large to be a script
// is refused, and memory that runs out anyway is a message, not an abort.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/game_process.h"
#include "tests/support/temp_folder.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// The address sanitizer reserves terabytes of address space, which a memory
// limit would refuse.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr unsigned long kMiB = 1ul << 20;

GameExit runWithScript(const std::string& script, std::optional<unsigned long> memoryLimit) {
  testsupport::TempFolder settings;
  GameProcess p;
  p.args = {"--headless", "--frames", "1", "--data-dir", settings.path().string(),
            "--input",    script};
  p.memoryLimit = memoryLimit;
  return runGame(p);
}

TEST(ScriptLimits, WhatIsTooLargeToBeAScriptIsRefusedByName) {
  testsupport::TempFolder folder;
  const fs::path huge = folder / "huge.txt";
  std::ofstream(huge) << "1 release\n";
  fs::resize_file(huge, 152 * kMiB);  // sparse: no disk is spent on it
  // Were the whole stream read, a gigabyte would not hold it; the limit keeps
  // a fault from taking the machine's memory.
  const std::optional<unsigned long> limit =
      kSanitized ? std::nullopt : std::optional<unsigned long>(1024 * kMiB);
  for (const std::string& script :
       {std::string("/dev/zero"), std::string("/dev/urandom"), huge.string()}) {
    const GameExit run = runWithScript(script, limit);
    EXPECT_EQ(run.signal, 0) << script << ": " << run.err;
    EXPECT_EQ(run.status, 2) << script << ": " << run.err;
    EXPECT_NE(run.err.find("--input: \"" + script + "\" is larger than 16 MiB"), std::string::npos)
        << script << ": " << run.err;
  }
}

// The least memory in which the game starts at all, in steps of 4 MiB.
unsigned long leastMemoryToStart() {
  for (unsigned long limit = 16 * kMiB; limit < 1024 * kMiB; limit += 4 * kMiB) {
    GameProcess p;
    p.args = {"--help"};
    p.memoryLimit = limit;
    if (runGame(p).status == 0) return limit;
  }
  return 0;
}

// A script within the limit that needs more memory than the system gives.
TEST(ScriptLimits, RunningOutOfMemoryIsAMessageAndStatusOne) {
  if (kSanitized) GTEST_SKIP() << "a memory limit cannot hold the sanitized game";
  testsupport::TempFolder folder;
  const fs::path script = folder / "long.txt";
  {
    std::ofstream out(script);
    for (int line = 0; line < 1'600'000; ++line) out << "1 release\n";
  }
  ASSERT_LE(fs::file_size(script), 16 * kMiB);
  const unsigned long least = leastMemoryToStart();
  ASSERT_GT(least, 0u);
  const GameExit run = runWithScript(script.string(), least + 24 * kMiB);
  EXPECT_EQ(run.signal, 0) << run.err;
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err,
            "pardelume: out of memory: the system could not give the game the memory it needs\n");
}

}  // namespace
}  // namespace apptest
