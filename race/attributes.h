#pragma once

#include <array>
#include <string_view>

namespace race {

// The racer's attribute record in the order the displays and the points
// editor list it; attribute level L puts the first L + 1 in play.
inline constexpr std::array<std::string_view, 6> kAttributeFields{"manSpeed", "manLucky", "manFoco",
                                                                  "manAtrat", "manCaut",  "manInt"};

inline constexpr int attributesInPlay(int level) {
  return level >= 1 && level <= 5 ? level + 1 : 0;
}

// Learning threshold from intelligence; 0 for a value that sets none.
inline constexpr int learningLimit(int manInt) {
  switch (manInt) {
    case 1:
      return 10;
    case 2:
      return 8;
    case 3:
      return 6;
    case 4:
      return 4;
    case 5:
      return 3;
    default:
      return 0;
  }
}

}  // namespace race
