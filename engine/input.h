#pragma once

#include <vector>

namespace engine {

enum class Key { Enter, Space, Insert, Escape, C, Backspace };

// What the player did since the previous frame, in screen-layer coordinates
// (1280 by 720, letterboxing already removed).
struct InputFrame {
  std::vector<Key> pressed;  // edges, in the order they came
  bool leftPressed = false;  // the left button went down
  bool leftHeld = false;     // the left button is down now
  double guiX = 0, guiY = 0;
  bool closeRequested = false;  // the window was closed
};

// The frame's input as handlers see it.
class Input {
 public:
  bool pressed(Key key) const;  // pressed in this frame
  bool leftPressed() const { return frame_.leftPressed; }
  bool leftHeld() const { return frame_.leftHeld; }
  double mouseX() const { return roomX_; }  // room space
  double mouseY() const { return roomY_; }
  double guiX() const { return frame_.guiX; }  // screen layer
  double guiY() const { return frame_.guiY; }

 private:
  friend class Runtime;
  InputFrame frame_;
  double roomX_ = 0, roomY_ = 0;
};

}  // namespace engine
