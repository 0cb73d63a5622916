#pragma once

#include <cstdint>
#include <vector>

#include "platform/hidden_parts.h"

struct SDL_Surface;

namespace platform {

// Where an image is fully opaque, in blocks of 8 by 8 pixels: what it hides
// of the pictures drawn before it. Blocks keep the look-up cheap for images
// of a few million pixels; a cover found a few pixels short of its edge only
// leaves a little more drawn.
class OpaqueImage {
 public:
  explicit OpaqueImage(SDL_Surface* image);

  // A rectangle within `area` (image pixels) whose every pixel is fully
  // opaque, the largest made of whole blocks; empty when there is none.
  PixelRect largestIn(const PixelRect& area) const;

 private:
  static constexpr int kBlock = 8;
  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> opaque_;  // per block, row by row
};

}  // namespace platform
