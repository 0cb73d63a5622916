#pragma once

#include <optional>
#include <vector>

namespace platform {

// A rectangle of screen pixels, [x0, x1) by [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool contains(const PixelRect& r) const {
    return x0 <= r.x0 && y0 <= r.y0 && r.x1 <= x1 && r.y1 <= y1;
  }
  PixelRect within(const PixelRect& r) const;
  bool operator==(const PixelRect&) const = default;
};

// One piece of a frame's picture, in drawing order.
struct Piece {
  PixelRect bounds;  // every pixel it may touch
  bool cut = false;  // whether it can be drawn as any part of `bounds`, pixel for pixel
  std::optional<PixelRect> cover;  // the pixels it makes fully opaque, if any
};

// What of each piece still shows once the later pieces are drawn over it: all
// of its bounds, the part beside a later opaque cover (pieces that can be
// cut), or nothing when a later cover hides all of it.
std::vector<PixelRect> visibleParts(const std::vector<Piece>& pieces);

}  // namespace platform
