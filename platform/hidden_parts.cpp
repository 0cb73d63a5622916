/*
 * Works out which pixels of a frame's pieces stay visible. visibleParts walks the pieces from last
 * to first, gathering opaque covers, and visiblePart shrinks each piece against those gathered so
 * far.
 */
#include "platform/hidden_parts.h"

#include <algorithm>

namespace platform {
namespace {

// Trims `part` where `cover` hides a whole side of it.
bool trim(PixelRect& part, const PixelRect& cover) {
  const PixelRect before = part;
  // A cover over the full height can push in the left or right side: a part with x in [0, 100)
  // under a cover in [0, 60) keeps [60, 100). A cover in the middle trims nothing, as the rest
  // would not be one rectangle.
  if (cover.y0 <= part.y0 && part.y1 <= cover.y1) {
    if (cover.x0 <= part.x0 && cover.x1 > part.x0) part.x0 = std::min(cover.x1, part.x1);
    if (cover.x1 >= part.x1 && cover.x0 < part.x1) part.x1 = std::max(cover.x0, part.x0);
  }
  if (cover.x0 <= part.x0 && part.x1 <= cover.x1) {
    if (cover.y0 <= part.y0 && cover.y1 > part.y0) part.y0 = std::min(cover.y1, part.y1);
    if (cover.y1 >= part.y1 && cover.y0 < part.y1) part.y1 = std::max(cover.y0, part.y0);
  }
  return !(part == before);
}

PixelRect visiblePart(const Piece& piece, const std::vector<PixelRect>& covers) {
  PixelRect part = piece.bounds;
  // One cut can leave a part small enough for an earlier cover to span, so the passes repeat until
  // none trims.
  for (bool trimmed = true; trimmed && !part.empty();) {
    trimmed = false;
    for (const PixelRect& cover : covers) {
      if (cover.contains(part)) return {};
      if (piece.cut) trimmed |= trim(part, cover);
    }
  }
  return part.empty() ? PixelRect{} : part;
}

}  // namespace

PixelRect PixelRect::within(const PixelRect& r) const {
  return {std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
}

std::vector<PixelRect> visibleParts(const std::vector<Piece>& pieces) {
  std::vector<PixelRect> parts(pieces.size()), covers;
  for (std::size_t i = pieces.size(); i-- > 0;) {
    // Must come before the piece's own cover is added, or the piece would hide itself.
    parts[i] = visiblePart(pieces[i], covers);
    if (pieces[i].cover && !pieces[i].cover->empty()) covers.push_back(*pieces[i].cover);
  }
  return parts;
}

}  // namespace platform
