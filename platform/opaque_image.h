#pragma once

#include <utility>
#include <vector>

#include "platform/hidden_parts.h"

struct SDL_Surface;

namespace platform {

// Where an image is fully opaque, row by row: what it hides of the pictures
// drawn before it.
class OpaqueImage {
 public:
  explicit OpaqueImage(SDL_Surface* image);

  // The largest rectangle within `area` (image pixels) whose every pixel is
  // fully opaque; empty when there is none.
  PixelRect largestIn(const PixelRect& area) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::vector<std::pair<int, int>>> runs_;  // per row: [begin, end) of alpha 255
};

}  // namespace platform
