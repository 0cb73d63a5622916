#pragma once

#include <span>
#include <string_view>

#include "common/attribute.h"
#include "common/press_box.h"

namespace race {

// The points editor's state. The league object sets the pool of points at
// its create; the arrows spend and return them.
struct EditorState {
  int decidePoints = 0;  // points left to spend
  int editDecide = 0;    // 1 once the editor is open
  int confirmDecide = 0;
};

// One row of the points editor: an attribute, its bounds, which way a point
// buys a step, and where its arrows stand at the current level.
struct EditorRow {
  common::Attribute field;
  int low, high;
  int weakest;
  bool pointBuysUp;  // attraction is better lower: its points buy steps down
  double hitTop, hitBottom, drawY;
};

// The rows at attribute level 4 (five) or 5 (six); none at other levels.
std::span<const EditorRow> editorRows(int level);

inline constexpr common::PressBox kEditButton{860, 70, 907, 117};
inline constexpr common::PressBox kConfirmButton{860, 70, 910, 120};
inline constexpr double kLeftArrowX1 = 1090, kLeftArrowX2 = 1116;
inline constexpr double kRightArrowX1 = 1194, kRightArrowX2 = 1220;

// Whether a press on one arrow of a row would act.
// direction -1: left arrow (lowers the number); +1: right arrow.
struct ArrowState {
  int value;
  int pointsLeft;
};
bool arrowActs(const EditorRow& row, int direction, ArrowState s);
// True when the arrow costs a point (else it gives one back).
inline bool arrowCosts(const EditorRow& row, int direction) {
  return (direction > 0) == row.pointBuysUp;
}

}  // namespace race
