#include "platform/opaque_image.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The largest rectangle under the histogram of opaque column heights that
// ends at row `bottom` (exclusive), as {left, right, height}.
struct Best {
  long area = 0;
  PixelRect rect;
};

void largestUnder(const std::vector<int>& heights, int x0, int bottom, Best& best) {
  std::vector<int> stack;  // columns of rising heights
  const int n = int(heights.size());
  for (int c = 0; c <= n; ++c) {
    const int h = c < n ? heights[c] : 0;
    while (!stack.empty() && heights[stack.back()] >= h) {
      const int top = heights[stack.back()];
      stack.pop_back();
      const int left = stack.empty() ? 0 : stack.back() + 1;
      const long area = long(top) * (c - left);
      if (area > best.area) best = {area, {x0 + left, bottom - top, x0 + c, bottom}};
    }
    stack.push_back(c);
  }
}

}  // namespace

OpaqueImage::OpaqueImage(SDL_Surface* image) {
  if (!image) return;
  Surface rgba(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return;
  width_ = rgba->w;
  height_ = rgba->h;
  runs_.resize(height_);
  for (int y = 0; y < height_; ++y) {
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < width_;) {
      if (row[4 * x + 3] != 255) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < width_ && row[4 * x + 3] == 255) ++x;
      runs_[y].emplace_back(begin, x);
    }
  }
  SDL_UnlockSurface(rgba.get());
}

PixelRect OpaqueImage::largestIn(const PixelRect& wanted) const {
  const PixelRect area = wanted.within({0, 0, width_, height_});
  if (area.empty()) return {};
  std::vector<int> heights(area.x1 - area.x0, 0);
  std::vector<bool> opaque(heights.size());
  Best best;
  for (int y = area.y0; y < area.y1; ++y) {
    std::fill(opaque.begin(), opaque.end(), false);
    for (auto [begin, end] : runs_[y])
      for (int x = std::max(begin, area.x0); x < std::min(end, area.x1); ++x)
        opaque[x - area.x0] = true;
    for (std::size_t c = 0; c < heights.size(); ++c) heights[c] = opaque[c] ? heights[c] + 1 : 0;
    largestUnder(heights, area.x0, y + 1, best);
  }
  return best.rect;
}

}  // namespace platform
