/*
 * Finds a sound's WAV by name, reports an unplayable one once, and works out a WAV's length from
 * its size and format.
 */
#include "platform/sound_files.h"

#include <SDL.h>

#include <iostream>
#include <stdexcept>

namespace platform {

std::filesystem::path SoundFiles::path(std::string_view sound) const {
  return folder_ / (std::string(sound) + ".wav");
}

void SoundFiles::warnOnce(std::string_view sound, std::string_view why) {
  if (warned_.insert(std::string(sound)).second)
    std::cerr << "pardelume: sound " << sound << " cannot play: " << why << "\n";
}

double wavMicros(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length))
    throw std::runtime_error(file.string() + ": " + SDL_GetError());
  // Only the byte count and format matter here; freeing first keeps the throw below from leaking
  // the samples.
  SDL_FreeWAV(buffer);
  const double bytesPerSecond =
      double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (bytesPerSecond <= 0) throw std::runtime_error(file.string() + ": no audio format");
  // For example, 88,200 bytes of 16-bit stereo at 44,100 Hz (176,400 bytes a second) give 500,000.
  return length / bytesPerSecond * 1e6;
}

}  // namespace platform
