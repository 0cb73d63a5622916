#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioDevice;

// One play, or a stop that ended a playback, as recorded for the headless
// dump and tests.
struct SoundEvent {
  long frame = 0;
  std::string sound;
  bool play = true;  // false: a stop
  int priority = 0;
  bool loop = false;
};

// Sound effects and music. Every play starts a new playback, also while the
// sound already plays; stop ends every playback of the sound. Playbacks go on
// across rooms.
class Audio {
 public:
  // `keepLog`: whether plays and stops are recorded; a game in a window keeps
  // none, since nothing there reads them and it may run for days.
  explicit Audio(AudioDevice& device, bool keepLog = true) : device_(device), keepLog_(keepLog) {}

  void play(std::string_view sound, int priority, bool loop);
  void stop(std::string_view sound);
  bool isPlaying(std::string_view sound) const;

  const std::vector<SoundEvent>& log() const { return log_; }

 private:
  friend class Runtime;
  AudioDevice& device_;
  std::vector<SoundEvent> log_;
  bool keepLog_;
  long frame_ = 0;
};

}  // namespace engine
