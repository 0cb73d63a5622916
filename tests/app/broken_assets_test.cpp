/*
 * Starts a headless game on a copy of the fixture data that has been damaged in one way, and
 * expects the constructor to throw a std::runtime_error whose text points to the damage. Each
 * table entry pairs the damage with words the message must hold, so a new case needs only a new
 * entry.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "fixture_world.h"

namespace {

using testsupport::TempFolder;

// Copies the fixture data, then lets a case break one file of it.
void copyAssets(const std::filesystem::path& to) {
  // Recursive, because the sprites, rooms and sounds lie in folders below the top one.
  std::filesystem::copy(apptest::fixtureAssets(), to, std::filesystem::copy_options::recursive);
}

TEST(BrokenAssets, TheErrorNamesTheFileAndNothingCrashes) {
  struct Case {
    const char* name;
    void (*breakIt)(const std::filesystem::path& assets);
    const char* says;
  };
  const Case cases[] = {
      {"no data at all", [](const auto& a) { std::filesystem::remove_all(a); }, "is not in:"},
      {"fonts.json not JSON",
       [](const auto& a) { std::ofstream(a / "fonts.json") << "{ font_Fonte"; }, "fonts.json"},
      {"font file missing",
       [](const auto& a) {
         std::ofstream(a / "fonts.json") << R"({"font_Fonte": {"file": "Nope.ttf", "size": 20}})";
       },
       "Nope.ttf"},
      {"sprite manifest not JSON",
       [](const auto& a) { std::ofstream(a / "sprites" / "sprites.json") << "[1, 2"; },
       "sprites.json"},
      {"sprites folder missing", [](const auto& a) { std::filesystem::remove_all(a / "sprites"); },
       "sprites"},
      // Every stage would be played with no maze drawn.
      {"maze pictures missing",
       [](const auto& a) { std::filesystem::remove(a / "sprites" / "mazes.json"); },
       "sprites/mazes.json\" is missing. The game's data is incomplete: reinstall or rebuild the "
       "game."},
      {"rooms folder missing", [](const auto& a) { std::filesystem::remove_all(a / "rooms"); },
       "room folder"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so damage done for one cannot explain the error of the next.
    TempFolder folder;
    const std::filesystem::path assets = folder / "data";
    copyAssets(assets);
    c.breakIt(assets);
    app::GameOptions options = apptest::headlessOptions(folder, 1);
    // headlessOptions points at the fixture data shared by the whole test program, so the damaged
    // copy must replace it here.
    options.assetsDir = assets;
    try {
      app::Game game(options);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
}

}  // namespace
