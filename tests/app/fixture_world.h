#pragma once

// A small, self-contained game for the headless tests: a data folder made at
// test time (fixture sprites drawn by the real sprite tool, the DejaVu font, a
// short click sound), a die kind that rolls every step, and a room that holds
// it. Nothing depends on the game's own art or rooms.

#include <filesystem>
#include <memory>
#include <string>

#include "app/game.h"
#include "engine/instance.h"
#include "tests/support/temp_folder.h"

namespace apptest {

using testsupport::TempFolder;

class ObjTestDie : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_TestDie";
  void create() override;
  void step() override;
  void draw() override;
  void drawGui() override;
  void leftPress() override { ++presses; }
  void keyPressSpace() override;
  void gameClose() override;
  void fields(engine::Fields& f) override;

  int roll = 0;
  int presses = 0;
  int heldFrames = 0;
  double runsBefore = 0;
};

// Builds the data folder once per test program.
const std::filesystem::path& fixtureAssets();
std::filesystem::path buildFolder();  // the build's top folder

inline constexpr const char* kTestRoom = "room_TestRun";

// A headless game on the fixture data, with the die registered and the room
// added: the die at (100, 100), its box 40 by 40.
std::unique_ptr<app::Game> makeGame(app::GameOptions options);
app::GameOptions headlessOptions(const TempFolder& folder, long frames);

}  // namespace apptest
