#pragma once

#include <array>

#include "common/press_box.h"
#include "common/stage_thumbnail.h"

namespace frontend::select_layout {

// Room positions of the selection screen, by column 1 to 3 (index 0 to 2).
inline constexpr std::array<double, 3> kColumnX{120, 540, 960};
inline constexpr double kPanelY = 360;
inline constexpr double kPanelSize = 200;
inline constexpr double kPanelTop = kPanelY - kPanelSize / 2;
// The panel (spr_Mapa): a border ring 4 pixels wide and, inside it, a thin
// decorative line whose first pixel inside lies this far in from the panel's
// edge, its inner edge rounded with this radius at the corners (as measured
// on the panel's pixels). Inside the line lies the panel's inner area.
inline constexpr double kPanelLineInset = 11, kPanelLineRadius = 7;
// Between the thin line and the largest thumbnail, on every side alike.
inline constexpr double kThumbnailMargin = 4;
static_assert(common::kThumbnailMost == kPanelSize - 2 * (kPanelLineInset + kThumbnailMargin));
// The largest thumbnail's corners stay clear of the line's rounded corners.
static_assert(kThumbnailMargin >= kPanelLineRadius * (1 - 0.7071067811865476));

// The top-left corner of a thumbnail centred in the panel of the column at x,
// on whole pixels.
struct PanelPlace {
  double x, y;
};
inline PanelPlace thumbnailPlace(double x, int width, int height) {
  return {x + double((int(kPanelSize) - width) / 2),
          kPanelTop + double((int(kPanelSize) - height) / 2)};
}
inline constexpr double kStageArrowScale = 0.4;
inline constexpr double kPreviousStageArrowDx = -90, kNextStageArrowDx = 290;
inline constexpr std::array<double, 3> kCursorX{213, 640, 1067};

inline constexpr common::PressBox panelBox(double x) {
  return {x, 260, x + kPanelSize, 460};
}
inline constexpr common::PressBox previousStageBox(double x) {
  return {x - 90, 309, x - 8, 411};
}
inline constexpr common::PressBox nextStageBox(double x) {
  return {x + 208, 309, x + 290, 411};
}

inline constexpr common::PressBox kPreviousPageBox{550, 654, 591, 706};
inline constexpr common::PressBox kNextPageBox{689, 654, 730, 706};

}  // namespace frontend::select_layout
