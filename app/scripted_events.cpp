/*
 * Plays a script back as input frames. The constructor sorts the events, and each poll consumes
 * those now due, with next_ marking the first one not yet delivered, so frames should be polled in
 * rising order. Button state and pointer position carry over between polls; a press edge and keys
 * last one frame.
 */
#include "app/scripted_events.h"

#include <algorithm>

#include "app/stop_signals.h"

namespace app {

ScriptedEvents::ScriptedEvents(std::vector<ScriptEvent> script) : script_(std::move(script)) {
  // Stable, so a press and a release in the same frame keep their order in the script.
  std::stable_sort(script_.begin(), script_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

engine::InputFrame ScriptedEvents::poll(long frame) {
  engine::InputFrame in;
  // Events of frames already gone (a script that starts before the run) come
  // in the first frame polled rather than never.
  for (; next_ < script_.size() && script_[next_].frame <= frame; ++next_) {
    const ScriptEvent& event = script_[next_];
    switch (event.type) {
      case ScriptEvent::Type::Press:
        x_ = event.x, y_ = event.y;
        held_ = true;
        in.leftPressed = true;
        break;
      case ScriptEvent::Type::Release:
        held_ = false;
        break;
      case ScriptEvent::Type::Move:
        x_ = event.x, y_ = event.y;
        break;
      case ScriptEvent::Type::Key:
        in.pressed.push_back(event.key);
        break;
      case ScriptEvent::Type::Close:
        in.closeRequested = true;
        break;
    }
  }
  if (stopSignalled()) in.closeRequested = true;
  // A press and release within one frame leave held_ false; the press still counts as held for
  // that frame.
  in.leftHeld = held_ || in.leftPressed;
  in.guiX = x_;
  in.guiY = y_;
  return in;
}

}  // namespace app
