#pragma once

#include "engine/instance.h"
#include "racers/stage_kinds.h"

namespace race {

// The free camera square: the view follows it once the joystick is touched.
// The joystick gives it its speed; it takes the joystick's direction and keeps
// itself inside the room.
class ObjGOD : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kGOD.name;

  double godSpeed = 10;  // pixels per tick while the joystick drives it
  int credits = 0;       // 1: the credits' limits, 50 pixels inside every edge

  void create() override;
  void step() override;
  void fields(engine::Fields& f) override;
};

}  // namespace race
