#pragma once

#include <array>

#include "common/palette.h"

namespace frontend {

inline constexpr int kFlashColourCount = 8;

// The tint of each counter value, white first.
inline constexpr std::array<int, kFlashColourCount> kFlashColours{
    static_cast<int>(common::palette::kWhite),  static_cast<int>(common::palette::kRed),
    static_cast<int>(common::palette::kBlue),   static_cast<int>(common::palette::kYellow),
    static_cast<int>(common::palette::kGreen),  static_cast<int>(common::palette::kOrange),
    static_cast<int>(common::palette::kPurple), static_cast<int>(common::palette::kBlack)};

// Advances a colour cycle by one step: the counter runs 1, 2, ... 7, 0 and the
// tint follows it, so a cycle that starts at 0 first shows red.
inline void flashColors(int& counter, int& tint) {
  counter = (counter >= 0 && counter < kFlashColourCount - 1) ? counter + 1 : 0;
  tint = kFlashColours[counter];
}

}  // namespace frontend
