// Rooms that the maze rules accept but the game cannot build: the room check
// builds every room as the game does and names each fault, and the game
// refuses to enter such a room instead of running it broken.

#include "app/room_builds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/data_folders.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// The game's own data, copied so that a case can break one thing in it.
fs::path copyOfGameData(const TempFolder& folder) {
  const fs::path data = folder / "data";
  fs::copy(app::findAssets({}), data, fs::copy_options::recursive);
  return data;
}

// Every line that starts with `start` becomes `line`.
void replaceLines(const fs::path& file, const std::string& start, const std::string& line) {
  std::istringstream in(testsupport::fileBytes(file));
  std::string text;
  for (std::string each; std::getline(in, each);) {
    text += (each.starts_with(start) ? line : each) + "\n";
  }
  std::ofstream(file) << text;
}

void dropSprite(const fs::path& manifest, const std::string& sprite) {
  nlohmann::json doc = nlohmann::json::parse(testsupport::fileBytes(manifest));
  ASSERT_EQ(doc.erase(sprite), 1u) << sprite;
  std::ofstream(manifest) << doc;
}

app::GameOptions optionsFor(const fs::path& data, const TempFolder& folder) {
  app::GameOptions options;
  options.assetsDir = data;
  options.dataDir = folder / "settings";
  options.seed = 1;
  return options;
}

std::string checkOutput(const app::GameOptions& options, int& faults) {
  std::ostringstream out;
  faults = app::checkRoomBuilds(options, out);
  return out.str();
}

TEST(RoomBuilds, EveryRoomOfTheGameBuilds) {
  TempFolder folder;
  int faults = 0;
  const std::string out = checkOutput(optionsFor(copyOfGameData(folder), folder), faults);
  EXPECT_EQ(faults, 0) << out;
}

struct Breakage {
  const char* name;
  void (*breakIt)(const fs::path& data);
  const char* room;  // where it shows
  const char* says;
};

const Breakage kBreakages[] = {
    {"UnknownLeagueKind",
     [](const fs::path& d) {
       replaceLines(d / "rooms" / "room_Ini_01.maze", "league ", "league obj_Nope");
     },
     "room_Ini_01", "room room_Ini_01: unknown kind obj_Nope"},
    {"UnknownFollowedKind",
     [](const fs::path& d) {
       replaceLines(d / "rooms" / "room_Ini_01.maze", "follow ", "follow obj_Nope");
     },
     "room_Ini_01", "room room_Ini_01 follows unknown kind obj_Nope"},
    {"RacerSpriteMissing",
     [](const fs::path& d) { dropSprite(d / "sprites" / "sprites.json", "spr_BolinhaVermelha"); },
     "room_Ini_01",
     "room room_Ini_01: obj_BolaVermelha needs sprite spr_BolinhaVermelha, which the sprite "
     "manifests lack"},
};

TEST(RoomBuilds, TheCheckAndTheGameNameWhatARoomLacks) {
  for (const Breakage& b : kBreakages) {
    TempFolder folder;
    const fs::path data = copyOfGameData(folder);
    b.breakIt(data);
    int faults = 0;
    const std::string out = checkOutput(optionsFor(data, folder), faults);
    EXPECT_GE(faults, 1) << b.name;
    EXPECT_NE(out.find(b.says), std::string::npos) << b.name << ":\n" << out;

    app::GameOptions options = optionsFor(data, folder);
    options.room = b.room;
    app::Game game(options);
    try {
      game.start();
      ADD_FAILURE() << b.name << ": entered " << b.room;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), b.says) << b.name;
    }
  }
}

// A maze picture that the data lacks draws nothing: the stage has no maze.
TEST(RoomBuilds, TheCheckNamesASpriteThatARoomDrawsAndTheDataLacks) {
  TempFolder folder;
  const fs::path data = copyOfGameData(folder);
  dropSprite(data / "sprites" / "mazes.json", "spr_Ini_Lab_02");
  int faults = 0;
  const std::string out = checkOutput(optionsFor(data, folder), faults);
  EXPECT_EQ(faults, 1) << out;
  EXPECT_EQ(out, "room_Ini_02: draws sprite spr_Ini_Lab_02, which the sprite manifests lack\n");
}

// A screen the game must go to and cannot show leaves it nowhere to go: it
// says so once, not once a frame, and the game exits with status 1.
TEST(RoomBuilds, AScreenTheGameMustShowAndCannotEndsItWithStatusOne) {
  const struct {
    const char* name;
    const char* removed;
    const char* start;
    std::vector<app::ScriptEvent> script;
    long endsAtFrame;
  } cases[] = {
      {"SplashToMainMenu", "room_MainMenu.room", "room_Splash", {}, 61},
      {"MainMenuToSelection",
       "room_SelectFases.room",
       "room_MainMenu",
       {app::ScriptEvent::press(2, 200, 420), app::ScriptEvent::release(3)},
       2},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path data = copyOfGameData(folder);
    fs::remove(data / "rooms" / c.removed);
    app::GameOptions options = optionsFor(data, folder);
    options.room = c.start;
    options.script = c.script;
    options.frames = 300;
    app::Game game(options);
    testing::internal::CaptureStderr();
    const int status = game.run();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string room = fs::path(c.removed).stem().string();
    EXPECT_EQ(status, 1) << c.name;
    EXPECT_EQ(game.runtime().frameNumber(), c.endsAtFrame) << c.name;
    EXPECT_EQ(err,
              "pardelume: the game cannot show its next screen: the game's data lacks its "
              "room, " +
                  room + ". The game's data is incomplete: reinstall or rebuild the game.\n")
        << c.name;
  }
}

}  // namespace
