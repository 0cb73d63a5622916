#pragma once

#include <array>
#include <string_view>

namespace common {

// The six attributes of a racer's record, in the order the racer names its
// fields, the league tables draw them, box rows apply them and the displays
// list them; attribute level L puts the first L + 1 in play.
enum class Attribute { Speed, Luck, Focus, Attraction, Caution, Intelligence };

inline constexpr int kAttributeCount = 6;

inline constexpr std::array<Attribute, kAttributeCount> kAttributes{
    Attribute::Speed,      Attribute::Luck,    Attribute::Focus,
    Attribute::Attraction, Attribute::Caution, Attribute::Intelligence};

inline constexpr int indexOf(Attribute a) {
  return static_cast<int>(a);
}

// The racer's field that holds the attribute.
inline constexpr std::string_view fieldOf(Attribute a) {
  constexpr std::array<std::string_view, kAttributeCount> names{"manSpeed", "manLucky", "manFoco",
                                                                "manAtrat", "manCaut",  "manInt"};
  return names[indexOf(a)];
}

// Short labels `stt_01` to `stt_06`, Portuguese then English.
inline constexpr std::string_view labelOf(Attribute a, bool english) {
  constexpr std::array<std::string_view, kAttributeCount> pt{"VEL", "SOR", "FOC",
                                                             "ATR", "CAU", "INT"};
  constexpr std::array<std::string_view, kAttributeCount> en{"SPE", "LUC", "FOC",
                                                             "ATR", "CAU", "INT"};
  return english ? en[indexOf(a)] : pt[indexOf(a)];
}

}  // namespace common
