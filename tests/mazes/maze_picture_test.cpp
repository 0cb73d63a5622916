// The maze pictures the build draws show the walls exactly where the racers
// meet them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/data_folders.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze_loader.h"
#include "mazes/format/walls.h"

namespace {

namespace geo = mazes::geometry;

// Reads the maze files that name a picture, compares that picture's manifest entry and pixel size
// with the maze's geometry, then samples the middle of each wall and corridor rectangle. A wall
// has to be dark there and a corridor light.
struct Rgb {
  Uint8 r, g, b;
};

// Copies only BytesPerPixel bytes, so the last pixel of a 24-bit image is not read past its end.
// Nothing here checks x and y: they must lie inside the surface.
Rgb pixel(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  const Uint8* p =
      static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  std::memcpy(&value, p, s->format->BytesPerPixel);
  Rgb c{};
  SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
  return c;
}

// The sum has to pass 480: (160, 160, 160) still counts as dark, (161, 160, 160) as light.
bool light(Rgb c) {
  return c.r + c.g + c.b > 3 * 160;
}

TEST(MazePicture, ShowsTheWallsWhereTheyStand) {
  const std::filesystem::path data = app::findAssets({});
  std::ifstream in(data / "sprites" / "mazes.json");
  nlohmann::json manifest = nlohmann::json::parse(in);
  const auto rooms =
      std::filesystem::path(PARDELUME_TEST_FIXTURES) / ".." / ".." / "assets" / "rooms";
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(rooms)) {
    if (entry.path().extension() != ".maze") continue;
    mazes::Maze m = mazes::readMazeFile(entry.path());
    if (m.picture.empty()) continue;
    ++pictures;
    const nlohmann::json& sprite = manifest.at(m.picture);
    EXPECT_EQ(sprite["size"][0].get<double>(), geo::mazeWidth(m)) << m.picture;
    // The origin lies on the picture's bottom edge, so its y equals the full height.
    EXPECT_EQ(sprite["origin"][1].get<double>(), geo::mazeHeight(m)) << m.picture;
    SDL_Surface* image = IMG_Load((data / "sprites" / (m.picture + ".png")).c_str());
    ASSERT_NE(image, nullptr) << m.picture;
    // A wrong size ends the test here, before any centre could be sampled outside the image.
    ASSERT_EQ(image->w, geo::mazeWidth(m));
    ASSERT_EQ(image->h, geo::mazeHeight(m));
    auto centre = [&](const geo::Rect& r) {
      return pixel(image, int((r.left + r.right) / 2), int((r.top + r.bottom) / 2));
    };
    for (const geo::Rect& w : mazes::walls(m)) EXPECT_FALSE(light(centre(w))) << m.picture;
    for (const geo::Rect& f : mazes::corridors(m)) EXPECT_TRUE(light(centre(f))) << m.picture;
    SDL_FreeSurface(image);
  }
  // Without this, a folder where no maze names a picture would pass unchecked.
  EXPECT_GT(pictures, 0);
}

}  // namespace
