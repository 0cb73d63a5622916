#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform_api.h"
#include "platform/channel_table.h"
#include "platform/sound_files.h"

struct Mix_Chunk;

namespace platform {

// Sound through SDL_mixer: every play is a new playback on a channel of its
// own, so a sound can overlap itself and the music plays on across rooms.
class MixerAudio : public engine::AudioDevice {
 public:
  // Throws std::runtime_error when there is no audio device.
  explicit MixerAudio(std::filesystem::path soundsFolder);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void play(std::string_view sound, bool loop) override { play(sound, loop, 0); }
  void play(std::string_view sound, bool loop, int priority) override;
  void stop(std::string_view sound) override;
  bool isPlaying(std::string_view sound) const override;

 private:
  Mix_Chunk* chunk(std::string_view sound);

  SoundFiles files_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  ChannelTable channels_;
};

}  // namespace platform
