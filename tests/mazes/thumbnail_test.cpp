// Each stage's thumbnail is made from its maze picture as the build draws it
// now: a picture that changes without its thumbnail being made again, or a
// thumbnail made at another scale, fails here.
#include "mazes/pictures/thumbnail.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_folders.h"
#include "common/stage_thumbnail.h"
#include "mazes/format/maze_loader.h"
#include "mazes/pictures/area_average.h"

namespace {

namespace fs = std::filesystem;
using mazes::pictures::RgbaImage;

fs::path sprites() {
  return app::findAssets({}) / "sprites";
}

fs::path gameRooms() {
  return fs::path(PARDELUME_TEST_FIXTURES) / ".." / ".." / "assets" / "rooms";
}

// The rooms whose thumbnail is not what their picture makes now.
std::vector<std::string> staleThumbnails(const mazes::Maze& m, const RgbaImage& picture) {
  std::vector<std::string> stale;
  const RgbaImage made = mazes::pictures::makeThumbnail(picture, m.thumbnailScale);
  for (const std::string& room : mazes::roomNames(m)) {
    const fs::path file = sprites() / (common::thumbnailSprite(room) + ".png");
    if (!fs::exists(file) || mazes::pictures::readPng(file) != made) stale.push_back(room);
  }
  return stale;
}

TEST(StageThumbnail, EachIsMadeFromItsPictureAsItStandsNow) {
  int thumbnails = 0;
  for (const auto& entry : fs::directory_iterator(gameRooms())) {
    if (entry.path().extension() != ".maze") continue;
    const mazes::Maze m = mazes::readMazeFile(entry.path());
    if (m.picture.empty()) continue;
    ASSERT_GT(m.thumbnailScale, 0) << entry.path().filename() << " has no thumbnail scale";
    const RgbaImage picture = mazes::pictures::readPng(sprites() / (m.picture + ".png"));
    for (const std::string& room : staleThumbnails(m, picture))
      ADD_FAILURE() << room << ": its thumbnail was not made from " << m.picture << " as it is";
    thumbnails += int(mazes::roomNames(m).size());
  }
  EXPECT_EQ(thumbnails, 80);
}

// A wall that moves by one cell changes the thumbnail of every stage on the maze.
TEST(StageThumbnail, APictureThatChangedNoLongerMatchesItsThumbnail) {
  const mazes::Maze m = mazes::readMazeFile(gameRooms() / "room_Int_03_04_05.maze");
  RgbaImage picture = mazes::pictures::readPng(sprites() / (m.picture + ".png"));
  ASSERT_TRUE(staleThumbnails(m, picture).empty());
  for (int y = 156; y < 204; ++y)
    for (int x = 276; x < 324; ++x)
      for (int c = 0; c < 3; ++c)
        picture.bytes[(std::size_t(y) * picture.width + x) * 4 + c] ^= 0x80;
  EXPECT_EQ(staleThumbnails(m, picture),
            (std::vector<std::string>{"room_Int_03", "room_Int_04", "room_Int_05"}));
}

// Shrunk by area, a line two pixels wide over ten pixels still shows, with a
// fifth of its colour, in the pixel that covers it; a thumbnail keeps the
// panel's size.
TEST(StageThumbnail, ThinLinesSurviveTheShrinkAndLargePicturesFitThePanel) {
  RgbaImage white{20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 255)};
  for (int y = 0; y < 20; ++y)
    for (int x : {13, 14})
      for (int c = 0; c < 3; ++c) white.bytes[(std::size_t(y) * 20 + x) * 4 + c] = 0;
  const RgbaImage small = mazes::pictures::areaAverage(white, 2, 2);
  EXPECT_EQ(small.bytes[0], 255);
  EXPECT_EQ(small.bytes[4], 204);  // 255 less a fifth
  EXPECT_EQ(small.bytes[7], 255);

  EXPECT_EQ(common::thumbnailSize(840, 640, 0.235), (common::ThumbnailSize{170, 130}));
  EXPECT_EQ(common::thumbnailSize(2645, 1912, 0.075), (common::ThumbnailSize{170, 123}));
  EXPECT_EQ(common::thumbnailSize(601, 715, 0.294), (common::ThumbnailSize{143, 170}));
  EXPECT_EQ(common::thumbnailSize(1000, 500, 0.1), (common::ThumbnailSize{100, 50}));
}

}  // namespace
