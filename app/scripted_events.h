#pragma once

#include <cstddef>
#include <vector>

#include "app/game.h"
#include "engine/platform_api.h"

namespace app {

// Headless input: the events of a script, each in its frame. A press puts the
// button down at a point of the screen layer, where it stays held until a
// release. A stop signal (closeOnStopSignals) comes as a close.
class ScriptedEvents : public engine::EventSource {
 public:
  explicit ScriptedEvents(std::vector<ScriptEvent> script);
  engine::InputFrame poll(long frame) override;

 private:
  std::vector<ScriptEvent> script_;  // sorted by frame, stable
  std::size_t next_ = 0;
  bool held_ = false;
  double x_ = 0, y_ = 0;
};

}  // namespace app
