#include "frontend/obj_splash.h"

#include "engine/runtime.h"
#include "frontend/splash_preloads.h"

namespace frontend {

void ObjSplash::create() {
  time = 0;
  preloads = splashPreloads(rt().sprites());
  for (const Preload& p : preloads) pixelsTotal_ += p.pixels;
}

void ObjSplash::step() {
  if (time < kSteps) {
    ++time;
    preloadShare();
    return;
  }
  rt().gotoRoom("room_MainMenu");
}

// By the end of the last step every image has loaded; each step before it
// loads up to its share of the pixels, one image beyond at the most.
void ObjSplash::preloadShare() {
  if (time < 2) return;
  const double due = pixelsTotal_ * double(time - 1) / double(kSteps - 1);
  while (preloaded < preloads.size() && (pixelsLoaded_ < due || time == kSteps)) {
    pixelsLoaded_ += preloads[preloaded].pixels;
    rt().draw().preload(preloads[preloaded++].sprite);
  }
}

}  // namespace frontend
