#include "frontend/obj_splash.h"

#include "engine/runtime.h"

namespace frontend {

void ObjSplash::step() {
  if (time < kSteps) {
    ++time;
    return;
  }
  rt().gotoRoom("room_MainMenu");
}

}  // namespace frontend
