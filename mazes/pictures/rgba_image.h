#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mazes::pictures {

// An image of 8-bit red, green, blue and alpha, row by row, alpha not
// premultiplied: as a PNG file holds it.
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bytes;  // 4 a pixel

  bool operator==(const RgbaImage&) const = default;
};

// Throw std::runtime_error naming the file when it cannot be read or written.
RgbaImage readPng(const std::filesystem::path& file);
void writePng(const RgbaImage& image, const std::filesystem::path& file);

}  // namespace mazes::pictures
