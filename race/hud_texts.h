#pragma once

#include <array>

#include "engine/number_text.h"

namespace race {

// The head-up display's lines that end in a number, kept from frame to frame
// so that a line is formatted again only when its number or label changes.
struct HudTexts {
  static constexpr int kColourSlots = 9;  // by colour index, 1 to 8
  static constexpr int kAttributeLines = 6;
  std::array<std::array<engine::NumberText, kAttributeLines>, kColourSlots> slots;
  std::array<engine::NumberText, kAttributeLines> chosen;
  engine::NumberText clock;
};

}  // namespace race
