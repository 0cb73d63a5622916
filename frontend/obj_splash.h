#pragma once

#include "engine/instance.h"

namespace frontend {

// The opening screen: shows its picture for two seconds, then the main menu.
class ObjSplash : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Splash";
  static constexpr int kSteps = 60;

  void create() override { time = 0; }
  void step() override;
  void fields(engine::Fields& f) override { f("time", time); }

  int time = 0;
};

}  // namespace frontend
