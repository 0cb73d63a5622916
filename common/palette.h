/*
 * Names eight colours as integers with blue in the high byte and red in the low one: kBlue is 255
 * * 65536 = 16711680.
 */
#pragma once

#include <cstdint>

namespace common::palette {

// Colours as blue-green-red integers.
inline constexpr std::uint32_t kRed = 255;
inline constexpr std::uint32_t kOrange = 4235519;
inline constexpr std::uint32_t kYellow = 65535;
inline constexpr std::uint32_t kGreen = 32768;
inline constexpr std::uint32_t kBlue = 16711680;
inline constexpr std::uint32_t kPurple = 8388736;
inline constexpr std::uint32_t kBlack = 0;
inline constexpr std::uint32_t kWhite = 16777215;

}  // namespace common::palette
