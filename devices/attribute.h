#pragma once

#include <array>
#include <string_view>

namespace devices {

// The six attributes of the racer's record, in the order that box rows apply
// and panels list them.
enum class Attribute { Speed, Luck, Focus, Attraction, Caution, Intelligence };

inline constexpr int kAttributeCount = 6;

inline constexpr std::array<Attribute, kAttributeCount> kAttributes{
    Attribute::Speed,      Attribute::Luck,    Attribute::Focus,
    Attribute::Attraction, Attribute::Caution, Attribute::Intelligence};

// The racer's field that holds the attribute.
inline constexpr std::string_view fieldOf(Attribute a) {
  constexpr std::array<std::string_view, kAttributeCount> names{"manSpeed", "manLucky", "manFoco",
                                                                "manAtrat", "manCaut",  "manInt"};
  return names[static_cast<int>(a)];
}

// Short labels `stt_01` to `stt_06`, Portuguese then English.
inline constexpr std::string_view labelOf(Attribute a, bool english) {
  constexpr std::array<std::string_view, kAttributeCount> pt{"VEL", "SOR", "FOC",
                                                             "ATR", "CAU", "INT"};
  constexpr std::array<std::string_view, kAttributeCount> en{"SPE", "LUC", "FOC",
                                                             "ATR", "CAU", "INT"};
  return english ? en[static_cast<int>(a)] : pt[static_cast<int>(a)];
}

}  // namespace devices
