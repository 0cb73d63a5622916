#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "common/stage_rooms.h"
#include "engine/runtime.h"
#include "leagues/league_object.h"

namespace leagues::testing {

// A stage of a league: `league` 1 to 8, `stage` 1 to 10.
using StageOf = common::StageId;

// A stage room of the game run headless, entered as the selection screen
// enters it: "choice" and "fase" in an "info.ini" of its own, plus `ini`.
class LeagueWorld {
 public:
  LeagueWorld(int stage, std::map<std::string, double> ini = {},
              std::vector<app::ScriptEvent> script = {}, std::uint64_t seed = 7);
  // A stage of any league: its league 1 to 8 is written as "choice".
  LeagueWorld(StageOf stage, std::map<std::string, double> ini = {},
              std::vector<app::ScriptEvent> script = {}, std::uint64_t seed = 7);
  ~LeagueWorld();

  engine::Runtime& rt() { return game_->runtime(); }
  app::Game& game() { return *game_; }
  // Runs n frames; false once the game has ended.
  bool frames(int n = 1);
  // Leaves the drawing state vertically centred, as the selection screen
  // leaves it for every stage: texts a stage draws without setting their own
  // alignment stand where the player sees them.
  void comeFromTheSelectionScreen();

  LeagueObject& ini() const;     // the room's Initial league object
  LeagueObject& league() const;  // the room's league object, of any league
  // A field of the kind's first instance; fails the test when the room has
  // none or the instance lacks the field.
  double get(const std::string& kind, const std::string& field) const;
  double file(const std::string& key) const;  // "info.ini", -1 when missing
  // Sprite draws of the last frame in the given layer.
  std::vector<engine::DrawCall> spriteDraws(const std::string& sprite, engine::Layer layer) const;
  int roomBuilds() const;  // entries into the stage room so far
  const std::filesystem::path& dataDir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::Game> game_;
};

std::string stageRoom(int stage);  // room_Ini_NN

// Every instance of a kind in the room, in creation order.
std::vector<engine::Instance*> all(engine::Runtime& rt, std::string_view kind);
// A field of one instance by its name (an array's element at `index`); a
// name it lacks fails the test.
double field(engine::Instance* i, std::string_view name, int index = -1);
int racersOf(int stage);

// Screen points of the head-up display that the scripts press.
struct Point {
  double x, y;
};
inline constexpr Point kStartButton{40, 100};
Point redSlot(int racers);  // the RED racer's slot in the layout for 2, 4 or 8 racers
inline constexpr Point kEmptyScreen{640, 700};

// Pop-up turns, one every other frame from frame 2: a press on an empty spot
// of the screen, then Enter, and so on.
std::vector<app::ScriptEvent> mixedTurns(int turns);

}  // namespace leagues::testing
