#pragma once

#include "engine/instance.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"

namespace race {
class ObjChegada;
}

namespace devices {

// The death square: takes a racer out of the race at its touch. Deaths fill
// the results from place 8 downward while arrivals fill them from 1 upward;
// every square of a room shares one count of deaths.
class ObjMorte : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kMorte.name;
  static constexpr const char* kSprite = "spr_Morte";
  static constexpr const char* kCameraSquare = racers::kGOD.name;
  // Where a dead racer is parked, just above the room's top-left corner.
  static constexpr double kParkX = 20, kParkY = -20;

  void create() override;
  void fields(engine::Fields& f) override;

  void touch(racers::ObjBola& racer);

  int mortos = 0;  // deaths so far, the same on every square
  int total = 0;   // the place of the room's first death

 private:
  int takeDeathPlace();
  void record(const racers::ObjBola& racer, int place, race::ObjChegada& board);
  void moveView(const racers::ObjBola& racer, const race::ObjChegada& board);
};

}  // namespace devices
