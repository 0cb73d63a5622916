#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/draw.h"
#include "race/obj_chegada.h"

namespace race::testing {

// What the fixture league object sets up, as a stage's league object does at
// its create.
struct LeagueSetup {
  int choice = 1;  // picks which league kind the fixture stands for
  int fase = 1;
  int complex = 1;
  int dir = 4;
  int vencedor = 1;
  int decide = 0;
  int decidePoints = 0;
  int post = 0;  // 1: a tutorial pop-up is open from the start; a press closes it
  std::array<int, 9> speed{0, 8, 7, 6, 5, 4, 3, 2, 1};  // by colour index
};

// A straight track: the racers stand in one lane at the left and run right
// into the finish line.
struct Stage {
  int racers = 2;
  LeagueSetup league;
  bool withLeague = true;
  int deathOf = 0;           // colour index of a racer that dies on the way; 0 none; -1 every racer
  double deathX = 400;       // where its death square stands
  bool withBox = false;      // an attribute-box stand-in whose panel is open
  bool withMarkers = false;  // hidden maze markers for the debug view
  double roomWidth = 2000, roomHeight = 1000;
  std::optional<engine::RoomData> room;  // a room of its own instead of the straight track
};

inline constexpr double kLaneY = 300;
inline constexpr double kStartX = 100;
inline constexpr double kFinishX = 600;

// The whole game headless on a fixture stage, with scripted input given as
// clicks and keys by frame.
class RaceGame {
 public:
  explicit RaceGame(Stage stage, std::map<std::string, double> ini = {});
  ~RaceGame();

  // Input, before start(): frames count from 1.
  RaceGame& click(long frame, double x, double y);  // press, released the next frame
  RaceGame& hold(long frame, double x, double y);   // press and keep holding
  RaceGame& move(long frame, double x, double y);
  RaceGame& release(long frame);
  RaceGame& key(long frame, engine::Key key);
  RaceGame& closeAt(long frame);

  RaceGame& start();
  // Runs frames up to and including `frame` (the game's own count).
  RaceGame& runTo(long frame);
  // Runs until the race ends or `limit` frames have run; returns the frame.
  long runToRaceEnd(long limit = 2000);

  ObjChegada& chegada();
  engine::Runtime& rt();
  app::Game& game() { return *game_; }
  double ini(const std::string& key, double fallback = -12345) const;
  const std::vector<engine::DrawCall>& draws() const;
  std::vector<engine::SoundEvent> soundsAt(long frame) const;
  // Draw calls of the last frame with this sprite, in the screen layer.
  std::vector<engine::DrawCall> guiSprites(const std::string& sprite) const;
  std::vector<engine::DrawCall> guiTexts() const;
  bool roomChangedTo(const std::string& room) const;
  bool restarted() const;

 private:
  Stage stage_;
  std::filesystem::path dir_;
  std::vector<app::ScriptEvent> script_;
  std::unique_ptr<app::Game> game_;
};

// The room of the stage, as the game would load it.
engine::RoomData stageRoom(const Stage& stage);

}  // namespace race::testing
