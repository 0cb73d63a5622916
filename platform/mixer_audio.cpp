/*
 * Plays sounds through SDL_mixer. play fetches the sound's samples from a cache, loading them on
 * first use, and asks the channel table for a channel; stop and isPlaying go from the sound's name
 * to its channels through the same table. The cache owns the samples until the destructor.
 */
#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace platform {
namespace {

// The sound libraries under SDL print their own complaints when there is no
// device; the game says it once, in its own words, instead.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    // Redirects only if the old stderr was saved, since otherwise it could not be put back. The
    // redirection holds for the whole process, not just this thread.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  // A copy would restore and close the same descriptor twice.
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path soundsFolder) : files_(std::move(soundsFolder)) {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw std::runtime_error(std::string("no audio device: ") + SDL_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The destructor will not run after this throw, so the subsystem is shut down here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(std::string("no audio device: ") + Mix_GetError());
  }
  Mix_AllocateChannels(channels_.size());
}

MixerAudio::~MixerAudio() {
  // Playback stops before the samples it reads are freed, and they are freed before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(std::string_view sound) {
  auto it = chunks_.find(sound);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* loaded = Mix_LoadWAV(files_.path(sound).c_str());
  if (!loaded) files_.warnOnce(sound, files_.path(sound).string() + ": " + Mix_GetError());
  // A failed load is stored as null too, so the file is tried once and later plays return
  // silently.
  return chunks_[std::string(sound)] = loaded;
}

void MixerAudio::play(std::string_view sound, bool loop, int priority) {
  Mix_Chunk* samples = chunk(sound);
  if (!samples) return;
  // The callback tells the table which channels are really sounding; a negative result means that
  // this play gets none.
  const int channel = channels_.acquire(sound, priority, [](int c) { return Mix_Playing(c) != 0; });
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  Mix_PlayChannel(channel, samples, loop ? -1 : 0);
}

void MixerAudio::stop(std::string_view sound) {
  for (int c : channels_.holding(sound)) {
    Mix_HaltChannel(c);
    channels_.release(c);
  }
}

bool MixerAudio::isPlaying(std::string_view sound) const {
  // A channel may still be listed under a sound that has ended, so the mixer is asked as well.
  for (int c : channels_.holding(sound))
    if (Mix_Playing(c)) return true;
  return false;
}

}  // namespace platform
