// A sprite image whose header claims a size no sprite has is refused before
// the decoder allocates it.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "fixture_world.h"

namespace {

using testsupport::TempFolder;

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string bigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
  return bigEndian(std::uint32_t(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A well-formed PNG header (RGBA, 8 bits) for an image of `side` by `side`
// pixels, with no pixel data after it.
std::string pngClaiming(std::uint32_t side) {
  const std::string header = bigEndian(side) + bigEndian(side) + std::string("\x08\x06\0\0\0", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IEND", "");
}

TEST(OversizedImage, IsRefusedWithItsClaimedSize) {
  TempFolder folder;
  const std::filesystem::path data = folder / "data";
  std::filesystem::copy(apptest::fixtureAssets(), data, std::filesystem::copy_options::recursive);
  const std::filesystem::path image = data / "sprites" / "spr_TestBox.png";
  std::ofstream(image, std::ios::binary) << pngClaiming(60000);

  app::GameOptions options = apptest::headlessOptions(folder, 2);
  options.assetsDir = data;
  options.screenshot = folder / "shot.png";
  options.screenshotAt = 1;
  auto game = apptest::makeGame(options);
  testing::internal::CaptureStderr();
  EXPECT_EQ(game->run(), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(image.string() + ": the image claims 60000 by 60000 pixels"),
            std::string::npos)
      << err;
}

}  // namespace
