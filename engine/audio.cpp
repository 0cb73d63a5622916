#include "engine/audio.h"

#include "engine/platform_api.h"

namespace engine {

void Audio::play(std::string_view sound, int priority, bool loop) {
  device_.play(sound, loop);
  log_.push_back({frame_, std::string(sound), true, priority, loop});
}

void Audio::stop(std::string_view sound) {
  device_.stop(sound);
  log_.push_back({frame_, std::string(sound), false, 0, false});
}

bool Audio::isPlaying(std::string_view sound) const {
  return device_.isPlaying(sound);
}

}  // namespace engine
