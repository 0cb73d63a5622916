#pragma once

#include <vector>

#include "app/game.h"
#include "app/scripted_events.h"
#include "engine/platform_api.h"
#include "platform/sdl_events.h"

namespace app {

// A game in a window that follows a script: the script's events come at
// their frames, as in a headless run, and the window still closes the game
// (its close button, SIGTERM, SIGINT, a hang-up); the pointer and keys of
// whoever sits at the window are not mixed into the script's.
class WindowedScript : public engine::EventSource {
 public:
  explicit WindowedScript(std::vector<ScriptEvent> script) : script_(std::move(script)) {}
  engine::InputFrame poll(long frame) override;

 private:
  ScriptedEvents script_;
  platform::SdlEvents window_;
};

}  // namespace app
