#include "platform/image_header.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// The longest strip of the game is under 20,000 pixels; a side or an area far
// beyond that is a damaged or hostile file.
constexpr std::uint64_t kLongestSide = 32768;
constexpr std::uint64_t kMostPixels = std::uint64_t(32) << 20;

std::uint32_t bigEndian(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
         std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
}

}  // namespace

std::optional<std::string> oversizedImage(const std::filesystem::path& file) {
  // The signature, then the first chunk's length and type, then IHDR's width
  // and height.
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head.data(), kSignature, sizeof kSignature) != 0 ||
      std::memcmp(head.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  const std::uint64_t width = bigEndian(head.data() + 16), height = bigEndian(head.data() + 20);
  if (width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels)
    return std::nullopt;
  return "the image claims " + std::to_string(width) + " by " + std::to_string(height) +
         " pixels, more than a sprite can have";
}

}  // namespace platform
