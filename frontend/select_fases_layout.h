#pragma once

#include <array>

#include "frontend/press_box.h"

namespace frontend::select_layout {

// Room positions of the selection screen, by column 1 to 3 (index 0 to 2).
inline constexpr std::array<double, 3> kColumnX{120, 540, 960};
inline constexpr double kPanelY = 360;
inline constexpr double kPanelSize = 200;
inline constexpr double kStageArrowScale = 0.4;
inline constexpr double kPreviousStageArrowDx = -90, kNextStageArrowDx = 290;
inline constexpr std::array<double, 3> kCursorX{213, 640, 1067};

inline constexpr PressBox panelBox(double x) {
  return {x, x + kPanelSize, 260, 460};
}
inline constexpr PressBox previousStageBox(double x) {
  return {x - 90, x - 8, 309, 411};
}
inline constexpr PressBox nextStageBox(double x) {
  return {x + 208, x + 290, 309, 411};
}

inline constexpr PressBox kPreviousPageBox{550, 591, 654, 706};
inline constexpr PressBox kNextPageBox{689, 730, 654, 706};

}  // namespace frontend::select_layout
