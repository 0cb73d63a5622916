#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/draw.h"
#include "engine/runtime.h"

namespace frontend_test {

// One headless run of the real game in a room of its own, with its own
// "info.ini" in a fresh folder and a script of presses and keys.
class ScreenRun {
 public:
  // An empty room is the normal start. `ini` holds "key=value" lines for
  // section "var", written before the start.
  explicit ScreenRun(std::string room, std::string_view ini = "");
  ~ScreenRun();

  // Script, before start(): frames count from 1.
  ScreenRun& press(long frame, double x, double y);
  ScreenRun& key(long frame, engine::Key key);
  ScreenRun& close(long frame);  // the window is closed
  // An empty room of this name, such as a stage room not yet built.
  ScreenRun& emptyRoom(std::string name);
  // A room made here, shadowing the game's room of the same name.
  ScreenRun& room(engine::RoomData room);
  // Runs on a copy of the game's data that lacks one file (a path inside it).
  ScreenRun& dataWithout(const std::filesystem::path& file);

  void start();
  // Runs n frames (starting the game first if needed).
  void frames(long n);

  engine::Runtime& rt();
  template <class T>
  T& the() {
    T* t = rt().first<T>();
    if (!t) throw std::runtime_error(std::string("no instance of ") + T::kKind);
    return *t;
  }

  std::string room() { return rt().roomName(); }
  bool ended() { return rt().ended(); }
  bool iniHas(std::string_view key);
  double ini(std::string_view key) { return rt().ini().read(key, -12345); }
  // Playbacks started of a sound so far.
  int plays(std::string_view sound);
  // The last frame's drawings of a sprite.
  std::vector<engine::DrawCall> drawn(std::string_view sprite);

  app::Game& game() { return *game_; }
  const std::filesystem::path& dataDir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  app::GameOptions options_;
  std::vector<engine::RoomData> rooms_;
  std::unique_ptr<app::Game> game_;
};

}  // namespace frontend_test
