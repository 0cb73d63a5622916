#pragma once

// What the maze probe runs on: a platform that draws, plays and reads nothing
// (engine/null_platform.h), the sprites whose boxes the maze geometry relies on, and stand-ins for
// the race controller and the devices that act as the room rules describe them: latched decisions
// that send a racer on along its heading.

#include <functional>
#include <map>

#include "engine/null_platform.h"
#include "engine/runtime.h"

namespace mazes::check {

// The boxes of the maze's own sprites and of the devices as the maze format
// expects them (mazes/README.md).
void addProbeSprites(engine::SpriteLibrary& sprites);

// What the probe's stand-ins ask of it.
struct ProbeHooks {
  std::function<int(const engine::Instance& racer)> elbowExit;             // exit an elbow gives
  std::function<void(engine::Instance& racer, const char* how)> finished;  // arrived or died
  // A device meets a racer, before it acts: devices act from their own side,
  // ahead of any handler of the racer's.
  std::function<void(engine::Instance& racer, engine::Instance& device)> touched;
};

// obj_Chegada (race released, attribute level 5) and the devices.
void addStandIns(engine::KindRegistry& kinds, const ProbeHooks& hooks);

}  // namespace mazes::check
