#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/kind.h"
#include "engine/room.h"
#include "engine/runtime.h"

namespace app {

// One scripted input event for headless runs (frames count from 1).
struct ScriptEvent {
  enum class Type { Press, Release, Move, Key, Close } type = Type::Press;
  long frame = 1;
  double x = 0, y = 0;                   // screen layer, for press and move
  engine::Key key = engine::Key::Enter;  // for key

  static ScriptEvent press(long frame, double x, double y) { return {Type::Press, frame, x, y}; }
  static ScriptEvent release(long frame) { return {Type::Release, frame}; }
  static ScriptEvent move(long frame, double x, double y) { return {Type::Move, frame, x, y}; }
  static ScriptEvent keyPress(long frame, engine::Key key) { return {Type::Key, frame, 0, 0, key}; }
  static ScriptEvent close(long frame) { return {Type::Close, frame}; }
};

// Parses the --input format: one event a line, "<frame> press <x> <y>",
// "<frame> release", "<frame> move <x> <y>", "<frame> key <name>" (enter,
// space, insert, escape, c, backspace), "<frame> close"; # starts a comment.
// Throws std::runtime_error naming the line when one is malformed.
std::vector<ScriptEvent> parseScript(std::string_view text, std::string_view source);

struct GameOptions {
  bool headless = true;
  std::optional<std::string> room;  // none: the normal start, room_Splash
  long frames = -1;                 // headless: stop after this many frames (-1: until the end)
  std::optional<std::uint64_t> seed;
  std::filesystem::path dataDir;  // where info.ini lives; empty: the user's data folder
  std::vector<ScriptEvent> script;
  std::optional<std::filesystem::path> screenshot;  // headless: PNG of frame `screenshotAt`
  long screenshotAt = 1;
  std::filesystem::path assetsDir;  // empty: found beside the executable
  // The records of sounds and room changes that the dump writes; a game in a
  // window, which may run for days, keeps them only when a dump is asked for.
  bool keepLogs = true;
};

// Every kind of the game, registered by each subsystem.
void registerGameKinds(engine::KindRegistry& kinds);

// The whole game, in a window or headless: kinds, rooms, sprites, "info.ini",
// the platform and the runtime. main() and the scenario tests both use it.
class Game {
 public:
  explicit Game(GameOptions options);
  ~Game();

  // Rooms made in code (tests) before start(); they shadow files of the same name.
  void addRoom(engine::RoomData room);
  // Tests may add fixture kinds before start().
  engine::KindRegistry& kinds();

  void start();  // enters options.room or room_Splash
  bool frame();  // one frame; false once the game has ended
  // Runs until options.frames are done or the game ends, then closes it as the
  // window would (game_close handlers). Returns the process exit status: 1
  // when a screen it had to show could not be built.
  int run();
  void close();  // game end now, as when the window is closed

  engine::Runtime& runtime();
  const engine::RoomLibrary& rooms() const;
  // Draw calls of the last frame, as recorded (headless).
  const std::vector<engine::DrawCall>& lastDraws() const;
  // frames, room, instances, ini, sounds, gui_texts, room_changes.
  nlohmann::json dump() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace app
