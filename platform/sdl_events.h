#pragma once

#include "engine/platform_api.h"

namespace platform {

// The player's keys, mouse and window close, from SDL's event queue. With the
// renderer's logical size set, SDL already gives the pointer in screen-layer
// coordinates; it is kept inside the layer when it lies on the letterbox.
class SdlEvents : public engine::EventSource {
 public:
  // SDL turns SIGINT and SIGTERM into a window close; a hang-up (the terminal
  // that started the game went away) is made one more way to ask for it,
  // unless the player chose to ignore hang-ups (nohup).
  SdlEvents();
  engine::InputFrame poll(long frame) override;

 private:
  bool held_ = false;
  double x_ = 0, y_ = 0;
};

}  // namespace platform
