#pragma once

#include "devices/colour_flags.h"
#include "engine/instance.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"

namespace devices {

// The police officer: rolls a racer that reaches it against its attraction
// and, on a hold, keeps it standing for 150 ticks. It deals with one racer at
// a time, but turns busy only at its next step, so racers that reach it in the
// frame of a hold are rolled too.
class ObjBlitz : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kBlitz.name;
  static constexpr const char* kSprite = "spr_Blitz";
  static constexpr double kHoldTicks = 150;
  static constexpr int kHoldChancePerAttraction = 7;  // percent

  // Police states of a racer.
  static constexpr int kNone = 0, kHeld = 1, kReleased = 2;

  void create() override;
  void step() override;
  void fields(engine::Fields& f) override;

  void touch(racers::ObjBola& racer);

  int ID = 0;
  int parada = 0;     // busy: racers that touch it are neither rolled nor latched
  int luta = 0;       // engaged in a hold this frame; the next step makes it busy
  ColourFlags blitz;  // `blitz_<Cor>`: this officer has rolled that racer

 private:
  void decide(racers::ObjBola& racer);
  void holdOrRelease(racers::ObjBola& racer);
};

}  // namespace devices
