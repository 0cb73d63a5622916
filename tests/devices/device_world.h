#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "tests/devices/named_fields.h"

namespace devices::testing {

// A small room run headless by the whole game, with an "info.ini" of its own.
class DeviceWorld {
 public:
  // `ini` is written to section "var" before the game starts.
  DeviceWorld(const std::map<std::string, double>& ini, std::vector<engine::InstanceSpec> room,
              std::vector<app::ScriptEvent> script = {});
  // A whole room, such as a compiled stage maze.
  DeviceWorld(const std::map<std::string, double>& ini, engine::RoomData room);
  ~DeviceWorld();

  engine::Runtime& rt();
  // Draw calls of the last frame.
  const std::vector<engine::DrawCall>& draws() const;
  void frames(int n = 1);

  // The n-th instance of a kind, in creation order.
  engine::Instance& of(const std::string& kind, int n = 0);
  NamedFields fields(const std::string& kind, int n = 0) { return NamedFields(of(kind, n)); }
  double get(const std::string& kind, const std::string& field, int n = 0) {
    return fields(kind, n).get(field);
  }
  void set(const std::string& kind, const std::string& field, double value, int n = 0) {
    fields(kind, n).set(field, value);
  }
  double ini(const std::string& key) { return rt().ini().read(key, -1); }

 private:
  void begin(const std::map<std::string, double>& ini, engine::RoomData room,
             std::vector<app::ScriptEvent> script);

  std::filesystem::path dir_;
  std::unique_ptr<app::Game> game_;
};

// One placed instance; `settings` as in a room file.
engine::InstanceSpec place(std::string kind, double x, double y,
                           std::map<std::string, std::string> settings = {});

// A left press at (x, y) of the screen layer in frame `frame`.

inline constexpr const char* kRed = "obj_BolaVermelha";
inline constexpr const char* kBlue = "obj_BolaAzul";

}  // namespace devices::testing
