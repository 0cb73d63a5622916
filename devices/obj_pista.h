#pragma once

#include "devices/colour_flags.h"
#include "engine/instance.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"

namespace devices {

// The road crossing: a racer waits at the kerb for as many seconds as its
// caution, then gets across or is run over and put back at the stage's
// respawn point. Every crossing of a room holds the same settings and roll
// flags; the first one's are read.
class ObjPista : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kPista.name;
  static constexpr const char* kSprite = "spr_Pista";
  static constexpr const char* kMarkerSprite = "spr_Reborn";
  static constexpr double kWaitTicksPerCaution = 30;
  static constexpr int kCrossChancePerCaution = 9;  // percent, roll strictly below

  void create() override;
  void draw() override;
  void fields(engine::Fields& f) override;

  void touch(racers::ObjBola& racer);

  // Stage settings, written by the league object to every crossing.
  double x_reborn = 0, y_reborn = 0;
  int pos_reborn = 0;
  double x_H = 0, y_H = 0;  // where the respawn marker is drawn
  ColourFlags passar;       // `passar_<Cor>`: the racer's crossing roll is drawn

 private:
  void decide(racers::ObjBola& racer, const ObjPista& settings);
};

}  // namespace devices
