#pragma once

#include "engine/runtime.h"

namespace frontend {

inline constexpr const char* kClickSound = "snd_Click";
inline constexpr const char* kMusicSound = "snd_Music";

// The button click of every front-end screen; silent while sound effects are off.
inline void click(engine::Runtime& rt, int som) {
  if (som == 1) rt.audio().play(kClickSound, 0, false);
}

// The music plays on through every room, so a screen only starts it when no
// playback is running: a second playback would sound over the first.
inline void startMusic(engine::Runtime& rt) {
  if (!rt.audio().isPlaying(kMusicSound)) rt.audio().play(kMusicSound, -1, true);
}

}  // namespace frontend
