#pragma once

#include "engine/instance.h"
#include "racers/stage_kinds.h"

namespace race {

// The on-screen joystick at the lower left of the screen layer. While the left
// button stays held after the pointer entered its pad, it drives the camera
// square at full speed toward the pointer and puts the view on it.
class ObjJoy : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kJoy.name;

  static constexpr double kCentreX = 200, kCentreY = 520;
  static constexpr double kPadRadius = 100;

  double direc = 0;                           // degrees from the pad centre to the pointer
  int clicou = 0;                             // 1 while engaged
  double direx = kCentreX, direy = kCentreY;  // knob centre

  void create() override;
  void step() override;
  void drawGui() override;
  void fields(engine::Fields& f) override;

  // The engage area: the pad's square, edges included.
  static bool inPad(double gx, double gy);
};

}  // namespace race
