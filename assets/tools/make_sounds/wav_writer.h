#pragma once

#include <filesystem>
#include <vector>

namespace tools {

inline constexpr int kSampleRate = 44100;

// Writes mono samples in [-1, 1] as a 16-bit PCM WAV; throws
// std::runtime_error naming the file when it cannot.
void writeWav(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace tools
