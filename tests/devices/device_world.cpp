/*
 * Runs the whole game headless on a single room, in a fresh folder that lasts as long as the
 * object. Both constructors end in begin, which writes the ini file, builds the game, adds the
 * room and starts it. After that, time advances only through frames, and the accessors look at the
 * state the last frame left.
 */
#include "tests/devices/device_world.h"

#include <fstream>
#include <stdexcept>

#include "engine/ini_text.h"
#include "tests/support/fresh_folder.h"

namespace devices::testing {
DeviceWorld::DeviceWorld(const std::map<std::string, double>& ini,
                         std::vector<engine::InstanceSpec> room,
                         std::vector<app::ScriptEvent> script)
    : dir_(testsupport::freshFolder("devices")) {
  engine::RoomData data;
  data.name = "room_DeviceTest";
  data.instances = std::move(room);
  begin(ini, std::move(data), std::move(script));
}

DeviceWorld::DeviceWorld(const std::map<std::string, double>& ini, engine::RoomData room)
    : dir_(testsupport::freshFolder("devices")) {
  begin(ini, std::move(room), {});
}

void DeviceWorld::begin(const std::map<std::string, double>& ini, engine::RoomData room,
                        std::vector<app::ScriptEvent> script) {
  {
    // The inner block closes the stream, so the values are on disk before the game is built and
    // can read them.
    std::ofstream file(dir_ / "info.ini");
    file << "[var]\n";
    for (const auto& [key, value] : ini) file << key << "=" << engine::iniNumberText(value) << "\n";
  }
  app::GameOptions options;
  options.headless = true;
  options.room = room.name;
  // A fixed seed lets random draws repeat from run to run.
  options.seed = 7;
  options.dataDir = dir_;
  options.script = std::move(script);
  game_ = std::make_unique<app::Game>(options);
  // The room is moved away here, so its name had to be copied into the options earlier. It must be
  // added before start, which opens the room by that name.
  game_->addRoom(std::move(room));
  game_->start();
}

DeviceWorld::~DeviceWorld() {
  // The game goes before its folder, so it never runs with the folder gone. Removal errors land in
  // the error code, because a destructor must not throw.
  game_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

engine::Runtime& DeviceWorld::rt() {
  return game_->runtime();
}

const std::vector<engine::DrawCall>& DeviceWorld::draws() const {
  return game_->lastDraws();
}

void DeviceWorld::frames(int n) {
  for (int i = 0; i < n; ++i) game_->frame();
}

engine::Instance& DeviceWorld::of(const std::string& kind, int n) {
  const auto& all = rt().ofKind(rt().kindId(kind));
  // With two instances, 0 and 1 pass, while -1 and 2 throw.
  if (n < 0 || static_cast<std::size_t>(n) >= all.size())
    throw std::out_of_range("no instance " + std::to_string(n) + " of " + kind);
  return *all[n];
}

engine::InstanceSpec place(std::string kind, double x, double y,
                           std::map<std::string, std::string> settings) {
  return {std::move(kind), x, y, std::move(settings)};
}

}  // namespace devices::testing
