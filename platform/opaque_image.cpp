/*
 * Finds large opaque rectangles in an image. The constructor reads the alpha of the pixels once
 * into a grid of block flags; largestIn then scans the flags of the wanted area row by row,
 * keeping for each column the height of its opaque run, and largestUnder finds the best rectangle
 * ending at each row.
 */
#include "platform/opaque_image.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

struct Best {
  long area = 0;
  int left = 0, right = 0, top = 0, bottom = 0;  // in blocks
};

// The largest rectangle under the histogram of opaque column heights that
// ends above block row `bottom`.
void largestUnder(const std::vector<int>& heights, int bottom, Best& best) {
  std::vector<int> rising;  // columns of rising heights
  const int n = int(heights.size());
  for (int c = 0; c <= n; ++c) {
    const int h = c < n ? heights[c] : 0;
    // A column as low as h or lower ends the taller ones before it. Heights 2, 3, 1: at column 2
    // the 3 gives area 3, then the 2 reaches over columns 0 and 1 for area 4, the best. The extra
    // column of height 0 at the end closes those still open.
    while (!rising.empty() && heights[rising.back()] >= h) {
      const int top = heights[rising.back()];
      rising.pop_back();
      const int left = rising.empty() ? 0 : rising.back() + 1;
      const long area = long(top) * (c - left);
      if (area > best.area) best = {area, left, c, bottom - top, bottom};
    }
    rising.push_back(c);
  }
}

}  // namespace

OpaqueImage::OpaqueImage(SDL_Surface* image) {
  if (!image || image->w <= 0 || image->h <= 0) return;
  width_ = image->w;
  height_ = image->h;
  columns_ = (width_ + kBlock - 1) / kBlock;
  rows_ = (height_ + kBlock - 1) / kBlock;
  // Blocks start as opaque and one pixel short of full alpha clears its block, so a block counts
  // only when its every pixel is opaque.
  opaque_.assign(std::size_t(columns_) * rows_, 1);
  const Uint32 alpha = image->format->Amask;
  const int bytes = image->format->BytesPerPixel;
  // Colours without alpha, palette or key: opaque throughout.
  if (alpha == 0 && bytes >= 3 && !SDL_HasColorKey(image)) return;
  if (alpha == 0 || bytes != 4 || SDL_LockSurface(image) != 0) {
    std::fill(opaque_.begin(), opaque_.end(), 0);  // not worth reading: hides nothing
    return;
  }
  for (int y = 0; y < height_; ++y) {
    const Uint8* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    std::uint8_t* blocks = &opaque_[std::size_t(y / kBlock) * columns_];
    for (int x = 0; x < width_; ++x) {
      Uint32 pixel;
      std::memcpy(&pixel, row + 4 * x, 4);
      if ((pixel & alpha) != alpha) blocks[x / kBlock] = 0;
    }
  }
  SDL_UnlockSurface(image);
}

PixelRect OpaqueImage::largestIn(const PixelRect& wanted) const {
  const PixelRect area = wanted.within({0, 0, width_, height_});
  if (area.empty()) return {};
  // The blocks wholly inside the area; the image's last blocks may be short.
  auto firstBlock = [](int from) { return (from + kBlock - 1) / kBlock; };
  // Starts round up and ends round down, so a block partly outside is left out. The short last
  // block counts only if the area reaches the image's edge: at width 20, an end of 20 gives 3
  // blocks and an end of 18 gives 2.
  auto endBlock = [](int to, int size, int blocks) { return to == size ? blocks : to / kBlock; };
  const int bx0 = firstBlock(area.x0), bx1 = endBlock(area.x1, width_, columns_);
  const int by0 = firstBlock(area.y0), by1 = endBlock(area.y1, height_, rows_);
  if (bx1 <= bx0 || by1 <= by0) return {};
  std::vector<int> heights(bx1 - bx0, 0);
  Best best;
  for (int by = by0; by < by1; ++by) {
    const std::uint8_t* blocks = &opaque_[std::size_t(by) * columns_];
    for (int bx = bx0; bx < bx1; ++bx) heights[bx - bx0] = blocks[bx] ? heights[bx - bx0] + 1 : 0;
    largestUnder(heights, by - by0 + 1, best);
  }
  if (best.area == 0) return {};
  // Back from blocks to pixels; min cuts off what a short last block would add beyond the image.
  return {(bx0 + best.left) * kBlock, (by0 + best.top) * kBlock,
          std::min((bx0 + best.right) * kBlock, width_),
          std::min((by0 + best.bottom) * kBlock, height_)};
}

}  // namespace platform
