// Two copies of the game on one data folder: each save is read, merged and
// renamed under the file's lock, so neither loses what the other saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/ini_store.h"
#include "engine/settings_lock.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fresh_folder.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

// As a stage's exit does: the score read at the open, lowered by a
// difference, written at the close, with a key of the copy's own.
void restartAsAStageDoes(engine::IniStore& store, const std::string& own, int n) {
  auto ini = store.open();
  ini.write("rank", ini.readInt("rank", 0) - 1);
  ini.write(own, n);
}

TEST(SharedSettings, TwoCopiesSavingAtOnceLoseNoneOfEachOthersChanges) {
  const fs::path dir = testsupport::freshFolder("two-copies");
  constexpr int kRestarts = 60;
  // Made before either saves: a store's start clears the temporary files of
  // its process number, which two stores of one process share.
  engine::IniStore first(dir), second(dir);
  std::vector<std::thread> copies;
  for (auto [store, own] : {std::pair{&first, "first"}, std::pair{&second, "second"}})
    copies.emplace_back([store, own] {
      for (int n = 1; n <= kRestarts; ++n) restartAsAStageDoes(*store, own, n);
    });
  for (std::thread& copy : copies) copy.join();

  engine::IniStore after(dir);
  EXPECT_EQ(after.readInt("rank", 0), -2 * kRestarts);
  EXPECT_EQ(after.readInt("first", 0), kRestarts);
  EXPECT_EQ(after.readInt("second", 0), kRestarts);
  fs::remove_all(dir);
}

// A copy stopped while it holds the lock (here the test holds it) costs the
// other one a short wait and a message; the changes wait for the next save.
TEST(SharedSettings, ACopyThatCannotTakeTheLockSaysSoAndSavesAtItsNextSave) {
  const fs::path dir = testsupport::freshFolder("lock-held");
  engine::IniStore store(dir);
  store.open().write("rank", -100);
  testing::internal::CaptureStderr();
  {
    const engine::SettingsLock otherCopy(dir / "info.ini", std::chrono::milliseconds(0));
    ASSERT_EQ(otherCopy.state(), engine::SettingsLock::State::Held);
    restartAsAStageDoes(store, "som", 0);
    restartAsAStageDoes(store, "msgs", 1);
    EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"), "[var]\nrank = -100\n");
    EXPECT_EQ(store.readInt("rank", 0), -102) << "the game plays on with its own values";
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("another copy of the game has held it for more than a second; this copy "
                     "keeps its changes and saves them at its next save"),
            std::string::npos)
      << err;

  store.open().write("music", 1);
  EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"),
            "[var]\nmsgs = 1\nmusic = 1\nrank = -102\nsom = 0\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace enginetest
