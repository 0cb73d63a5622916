/*
 * Runs the game headless, has it save one frame as a PNG, then loads that file back and compares
 * pixels at chosen points. The first test checks the fixture's own room, the second a wider room
 * whose view has moved, and the last a run too short to reach the chosen frame.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "fixture_world.h"

namespace {

using testsupport::TempFolder;

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Rows are found by pitch, not width, since a surface may pad them. The caller keeps the point
// inside the surface.
Rgb pixel(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  const Uint8* at =
      static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  std::memcpy(&value, at, s->format->BytesPerPixel);
  // Starts at zero because SDL_GetRGB fills only one byte of each int.
  Rgb c{};
  SDL_GetRGB(value, s->format, reinterpret_cast<Uint8*>(&c.r), reinterpret_cast<Uint8*>(&c.g),
             reinterpret_cast<Uint8*>(&c.b));
  return {c.r & 0xFF, c.g & 0xFF, c.b & 0xFF};
}

TEST(Screenshot, AHeadlessRunSavesTheChosenFrame) {
  TempFolder folder;
  app::GameOptions options = apptest::headlessOptions(folder, 5);
  options.screenshot = folder / "shot.png";
  options.screenshotAt = 3;
  auto game = apptest::makeGame(options);
  ASSERT_EQ(game->run(), 0);

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      IMG_Load((folder / "shot.png").c_str()), SDL_FreeSurface);
  ASSERT_TRUE(shot) << IMG_GetError();
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);
  // The die's box (first frame red, second blue) at its place in the room.
  const Rgb box = pixel(shot.get(), 120, 120);
  // Either animation colour passes, so the test does not depend on which one the die shows at
  // frame 3.
  EXPECT_TRUE(box == (Rgb{0xd0, 0x30, 0x30}) || box == (Rgb{0x30, 0x50, 0xd0}))
      << box.r << "," << box.g << "," << box.b;
  EXPECT_EQ(pixel(shot.get(), 5, 5), (Rgb{0, 0, 0}));  // nothing drawn there
  // The filled green circle.
  EXPECT_EQ(pixel(shot.get(), 900, 300), (Rgb{0, 255, 0}));
  // Some of the white text of the screen layer.
  int white = 0;
  // Counts exact white in a patch of 100 by 25 pixels; a low threshold keeps the test free of
  // glyph shapes.
  for (int y = 30; y < 55; ++y)
    for (int x = 20; x < 120; ++x) white += pixel(shot.get(), x, y) == (Rgb{255, 255, 255});
  EXPECT_GT(white, 20);
}

TEST(Screenshot, TheRoomLayerIsDrawnThroughTheView) {
  TempFolder folder;
  app::GameOptions options = apptest::headlessOptions(folder, 2);
  options.room = "room_TestWide";
  options.screenshot = folder / "shot.png";
  options.screenshotAt = 2;
  auto game = apptest::makeGame(options);
  // The view follows the die, kept inside the room: its corner is at
  // (1280, 640). The screen layer stays where it is.
  engine::RoomData wide;
  wide.name = "room_TestWide";
  // Twice the 1280 by 720 picture each way, so the view's corner can go no further than (1280,
  // 720). Centred on the die at (2000, 1000) it would be (1360, 640): x is held at 1280, y stays.
  wide.width = 2560;
  wide.height = 1440;
  wide.follow = apptest::ObjTestDie::kKind;
  wide.instances.push_back({apptest::ObjTestDie::kKind, 2000, 1000, {}});
  game->addRoom(wide);
  ASSERT_EQ(game->run(), 0);

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      IMG_Load((folder / "shot.png").c_str()), SDL_FreeSurface);
  ASSERT_TRUE(shot) << IMG_GetError();
  const Rgb box = pixel(shot.get(), 740, 380);  // (2020, 1020) less the view's corner
  EXPECT_TRUE(box == (Rgb{0xd0, 0x30, 0x30}) || box == (Rgb{0x30, 0x50, 0xd0}))
      << box.r << "," << box.g << "," << box.b;
  EXPECT_EQ(pixel(shot.get(), 120, 120), (Rgb{0, 0, 0}));  // not at its room position
  // The same patch as in the unmoved room: the text must not shift with the view.
  int white = 0;
  for (int y = 30; y < 55; ++y)
    for (int x = 20; x < 120; ++x) white += pixel(shot.get(), x, y) == (Rgb{255, 255, 255});
  EXPECT_GT(white, 20);
}

TEST(Screenshot, AFrameNeverReachedIsAnError) {
  TempFolder folder;
  app::GameOptions options = apptest::headlessOptions(folder, 2);
  options.screenshot = folder / "shot.png";
  // Past the run's 2 frames, so the run returns 1 and leaves no file.
  options.screenshotAt = 9;
  EXPECT_EQ(apptest::makeGame(options)->run(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

}  // namespace
