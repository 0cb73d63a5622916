#pragma once

#include <chrono>

#include "engine/platform_api.h"
#include "engine/runtime.h"

namespace platform {

// Headless runs: every frame lasts exactly one tick, so runs repeat exactly.
class FixedClock : public engine::FrameClock {
 public:
  double tick() override { return engine::kTickMicros; }
};

// A window: holds 30 frames per second by sleeping until each frame's turn,
// and returns the time that really passed, so that a slow frame is seen as
// one (the runtime caps its effect).
class RealClock : public engine::FrameClock {
 public:
  double tick() override;

 private:
  using Clock = std::chrono::steady_clock;
  bool started_ = false;
  Clock::time_point previous_;
  Clock::time_point deadline_;
};

}  // namespace platform
