#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform_api.h"
#include "platform/channel_table.h"
#include "platform/sound_files.h"

namespace platform {

// The sound device of headless runs, and of a machine without one: nothing
// is heard, but each playback lasts as long as its WAV (a loop never ends) and
// takes a channel by the mixer's rule, so isPlaying answers as it would.
class SimulatedAudio : public engine::AudioDevice {
 public:
  explicit SimulatedAudio(std::filesystem::path soundsFolder) : files_(std::move(soundsFolder)) {}

  void play(std::string_view sound, bool loop) override { play(sound, loop, 0); }
  void play(std::string_view sound, bool loop, int priority) override;
  void stop(std::string_view sound) override;
  bool isPlaying(std::string_view sound) const override;
  void advance(double micros) override;

 private:
  double lengthOf(std::string_view sound);

  SoundFiles files_;
  std::map<std::string, double, std::less<>> lengths_;
  ChannelTable channels_;
  std::vector<double> remaining_ = std::vector<double>(ChannelTable::kChannels, 0);
  std::vector<bool> looping_ = std::vector<bool>(ChannelTable::kChannels, false);
};

}  // namespace platform
