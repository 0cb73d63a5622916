#pragma once

namespace race {

// What the head-up display (race/hud.cpp) keeps between frames: the debug
// line, the goal label's tint and the goal it names.
struct HudState {
  int showFPS = 0;       // the debug line and view (race/debug_view.cpp)
  int obj = 0;           // goal label tint, blue-green-red
  int timeObj = 0;       // frame of the tint's colour cycle
  int change = 1;        // 1 while the tint cycles; the winning arrival stops it
  int vencedorTest = 0;  // the goal the label names, copied at the first press
};

}  // namespace race
