#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devices/box_effects.h"

namespace devices {

// One line of a box's information panel, in the screen layer.
struct PanelLine {
  std::string text;  // label and change, e.g. "SPE + 1"
  double y = 0;
};

inline constexpr double kPanelX = 640, kPanelY = 170;  // background `spr_Mapa`
// The lines start 12 pixels inside the background's inner frame, which runs
// 10 pixels in from its edge.
inline constexpr double kPanelLineX = 662;

// The panel's lines for a row: one per change, in attribute order, spaced by
// how many there are. No row: no lines. `labels` are `stt_01` to `stt_06`.
std::vector<PanelLine> panelLines(const BoxRow* row, const std::string (&labels)[6]);

}  // namespace devices
