#pragma once

// A room run headless by the whole game, with an "info.ini" of its own, and
// the racers and the race controller within reach.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "race/obj_chegada.h"
#include "racers/obj_bola.h"

namespace racerstest {

class RacerWorld {
 public:
  explicit RacerWorld(engine::RoomData room, std::uint64_t seed = 7);
  ~RacerWorld();

  engine::Runtime& rt();
  racers::ObjBola& racer(int colourIndex = 1);
  race::ObjChegada& race();
  engine::Instance& of(const std::string& kind, int n = 0);
  void frames(int n = 1);
  // The start as the race controller gives it: every racer headed along
  // `heading`, the race released.
  void release(int heading);

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::Game> game_;
};

// A 1280 by 720 room: the racers, obj_Chegada far away, then `rest`.
engine::RoomData openRoom(std::vector<engine::InstanceSpec> racers,
                          std::vector<engine::InstanceSpec> rest = {});
// A fixture maze of tests/fixtures/racers, compiled; `header` lines go first.
engine::RoomData fixtureMaze(const std::string& file, const std::string& header = "");

}  // namespace racerstest
