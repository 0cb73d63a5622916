#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace apptest {

// A 16-bit mono WAV of `samples` samples of a soft tone, for sound tests.
inline void writeWav(const std::filesystem::path& file, int samples, int rate = 22050) {
  std::ofstream out(file, std::ios::binary);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
  };
  out.write("RIFF", 4);
  put(36 + samples * 2, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  out.write("data", 4);
  put(samples * 2, 4);
  for (int i = 0; i < samples; ++i) put(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.3))), 2);
}

}  // namespace apptest
