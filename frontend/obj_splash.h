#pragma once

#include <cstddef>
#include <vector>

#include "engine/instance.h"
#include "frontend/splash_preloads.h"

namespace frontend {

// The opening screen: shows its picture for two seconds, then the main menu.
// Meanwhile it loads the images of the screens and stages that follow,
// spread by their pixels over its frames after the first, so that its
// picture shows at once and no frame loads much more than another.
class ObjSplash : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Splash";
  static constexpr int kSteps = 60;

  void create() override;
  void step() override;
  void fields(engine::Fields& f) override { f("time", time); }

  int time = 0;
  std::vector<Preload> preloads;  // in the order they load
  std::size_t preloaded = 0;      // how many of them have loaded

 private:
  void preloadShare();
  double pixelsTotal_ = 0, pixelsLoaded_ = 0;
};

}  // namespace frontend
