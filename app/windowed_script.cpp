/*
 * Passes scripted input through, adding only the close request from the window's events.
 */
#include "app/windowed_script.h"

namespace app {

engine::InputFrame WindowedScript::poll(long frame) {
  engine::InputFrame in = script_.poll(frame);
  if (window_.poll(frame).closeRequested) in.closeRequested = true;
  return in;
}

}  // namespace app
