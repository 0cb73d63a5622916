#include "devices/box_panel.h"

#include <array>

namespace devices {
namespace {

// Heights of the lines by their count; no row changes more than four
// attributes.
constexpr std::array<std::array<double, 4>, 4> kLineHeights{{
    {170},
    {137, 203},
    {120, 170, 220},
    {110, 150, 190, 230},
}};

}  // namespace

std::vector<PanelLine> panelLines(const BoxRow* row, const std::string (&labels)[6]) {
  std::vector<PanelLine> lines;
  if (!row) return lines;
  for (common::Attribute a : common::kAttributes) {
    const BoxOperation& change = row->change(a);
    if (change.present()) lines.push_back({labels[static_cast<int>(a)] + change.panelText(), 0});
  }
  if (lines.empty() || lines.size() > kLineHeights.size()) return lines;
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i].y = kLineHeights[lines.size() - 1][i];
  return lines;
}

}  // namespace devices
