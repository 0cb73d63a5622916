#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace common {

// The largest thumbnail a stage's panel on the selection screen shows: a
// square inside the panel's thin inner line with a small margin all round, so
// that the line frames the picture (frontend/select_fases_layout.h). The maze
// pictures' tool makes each thumbnail at most this size, and the screen
// centres it in the panel.
inline constexpr int kThumbnailMost = 170;

struct ThumbnailSize {
  int width = 0, height = 0;
  bool operator==(const ThumbnailSize&) const = default;
};

// A picture's thumbnail at `scale` of its size, in whole pixels, shrunk
// (keeping its shape) where that would be larger than the panel shows.
inline ThumbnailSize thumbnailSize(int width, int height, double scale) {
  const double fit = std::min(scale, double(kThumbnailMost) / std::max({width, height, 1}));
  auto side = [fit](int pixels) {
    return std::clamp(int(std::lround(pixels * fit)), 1, kThumbnailMost);
  };
  return {side(width), side(height)};
}

// The thumbnail of a stage room: spr_Thumb_Ini_01 for room_Ini_01. Each stage
// has its own, also where stages share a maze and its picture.
inline std::string thumbnailSprite(std::string_view room) {
  if (room.starts_with("room_")) room.remove_prefix(5);
  return "spr_Thumb_" + std::string(room);
}

}  // namespace common
