#include "engine/audio.h"

#include "engine/platform_api.h"

namespace engine {

void Audio::play(std::string_view sound, int priority, bool loop) {
  device_.play(sound, loop, priority);
  if (keepLog_) log_.push_back({frame_, std::string(sound), true, priority, loop});
}

void Audio::stop(std::string_view sound) {
  // Only a stop that ends something is logged: the race controller silences
  // the turbo sound in every frame, and the log would fill with no-ops.
  const bool wasPlaying = device_.isPlaying(sound);
  device_.stop(sound);
  if (wasPlaying && keepLog_) log_.push_back({frame_, std::string(sound), false, 0, false});
}

bool Audio::isPlaying(std::string_view sound) const {
  return device_.isPlaying(sound);
}

}  // namespace engine
