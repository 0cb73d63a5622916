/*
 * Looks for a key by linear search through the frame's presses.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

bool Input::pressed(Key key) const {
  return std::find(frame_.pressed.begin(), frame_.pressed.end(), key) != frame_.pressed.end();
}

}  // namespace engine
