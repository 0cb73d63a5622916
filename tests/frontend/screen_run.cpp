/*
 * Builds a scripted, headless game for the screen tests. The scripting methods only collect
 * options and rooms; start() hands them to a new game, and frames() and rt() call it when no game
 * exists yet. Input added after that point is not passed on by this class.
 */
#include "tests/frontend/screen_run.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/data_folders.h"
#include "tests/support/fresh_folder.h"

namespace frontend_test {

ScreenRun::ScreenRun(std::string room, std::string_view ini)
    : dir_(testsupport::freshFolder("frontend")) {
  options_.headless = true;
  if (!room.empty()) options_.room = std::move(room);
  // A fixed seed lets two runs with the same script play out alike.
  options_.seed = 1;
  options_.dataDir = dir_;
  if (!ini.empty()) {
    std::ofstream file(dir_ / "info.ini");
    file << "[var]\n" << ini;
  }
}

ScreenRun::~ScreenRun() {
  // The game must go before its folder does; left to the members' own destruction, it would
  // outlive remove_all(). A failed removal is ignored, as a destructor must not throw.
  game_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

ScreenRun& ScreenRun::press(long frame, double x, double y) {
  options_.script.push_back(app::ScriptEvent::press(frame, x, y));
  options_.script.push_back(app::ScriptEvent::release(frame + 1));
  return *this;
}

ScreenRun& ScreenRun::key(long frame, engine::Key key) {
  options_.script.push_back(app::ScriptEvent::keyPress(frame, key));
  return *this;
}

ScreenRun& ScreenRun::close(long frame) {
  options_.script.push_back(app::ScriptEvent::close(frame));
  return *this;
}

ScreenRun& ScreenRun::emptyRoom(std::string name) {
  engine::RoomData room;
  room.name = std::move(name);
  return this->room(std::move(room));
}

ScreenRun& ScreenRun::room(engine::RoomData room) {
  rooms_.push_back(std::move(room));
  return *this;
}

ScreenRun& ScreenRun::dataWithout(const std::filesystem::path& file) {
  const std::filesystem::path data = dir_ / "data";
  std::filesystem::copy(app::findAssets({}), data, std::filesystem::copy_options::recursive);
  std::filesystem::remove(data / file);
  options_.assetsDir = data;
  return *this;
}

void ScreenRun::start() {
  game_ = std::make_unique<app::Game>(options_);
  // Rooms are added before the game starts, so that a replacement is in place even for the first
  // room.
  for (auto& room : rooms_) game_->addRoom(room);
  game_->start();
}

void ScreenRun::frames(long n) {
  // Even frames(0) starts the game.
  if (!game_) start();
  for (long i = 0; i < n; ++i) game_->frame();
}

engine::Runtime& ScreenRun::rt() {
  if (!game_) start();
  return game_->runtime();
}

bool ScreenRun::iniHas(std::string_view key) {
  return rt().ini().values().count(std::string(key)) > 0;
}

int ScreenRun::plays(std::string_view sound) {
  int n = 0;
  for (const auto& event : rt().audio().log())
    if (event.play && event.sound == sound) ++n;
  return n;
}

std::vector<engine::DrawCall> ScreenRun::drawn(std::string_view sprite) {
  std::vector<engine::DrawCall> calls;
  // Reads game_ directly, so unlike plays() it needs the game to have been started.
  for (const auto& call : game_->lastDraws())
    if (call.type == engine::DrawCall::Type::Sprite && call.sprite == sprite) calls.push_back(call);
  return calls;
}

}  // namespace frontend_test
