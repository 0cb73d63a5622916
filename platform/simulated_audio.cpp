/*
 * Plays a sound as a countdown: play() puts its WAV's length on a channel, advance() runs it down,
 * and time left above zero marks the channel busy.
 */
#include "platform/simulated_audio.h"

namespace platform {
namespace {
constexpr double kRounding = 0.01;  // microseconds
}  // namespace

double SimulatedAudio::lengthOf(std::string_view sound) {
  auto it = lengths_.find(sound);
  if (it != lengths_.end()) return it->second;
  double micros = 0;
  try {
    micros = wavMicros(files_.path(sound));
  } catch (const std::exception& e) {
    files_.warnOnce(sound, e.what());
  }
  // A failed read is stored as 0 too, so the file is not tried again and play() drops the sound.
  return lengths_[std::string(sound)] = micros;
}

void SimulatedAudio::play(std::string_view sound, bool loop, int priority) {
  const double length = lengthOf(sound);
  if (length <= 0) return;
  const int channel = channels_.acquire(sound, priority, [&](int c) { return remaining_[c] > 0; });
  if (channel < 0) return;
  remaining_[channel] = length;
  looping_[channel] = loop;
}

void SimulatedAudio::stop(std::string_view sound) {
  for (int c : channels_.holding(sound)) {
    remaining_[c] = 0;
    channels_.release(c);
  }
}

bool SimulatedAudio::isPlaying(std::string_view sound) const {
  for (int c : channels_.holding(sound))
    if (remaining_[c] > 0) return true;
  return false;
}

void SimulatedAudio::advance(double micros) {
  for (int c = 0; c < channels_.size(); ++c) {
    // A loop's time is not run down, so it holds its channel until stop() or a play() that is
    // given the same channel.
    if (looping_[c] || remaining_[c] <= 0) continue;
    remaining_[c] -= micros;
    // A sound of exactly three ticks ends after three frames, not four.
    if (remaining_[c] <= kRounding) {
      remaining_[c] = 0;
      channels_.release(c);
    }
  }
}

}  // namespace platform
