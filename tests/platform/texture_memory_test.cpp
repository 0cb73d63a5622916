// A window holds the pictures larger than the screen only while it draws or
// prepares them, frame by frame; smaller images stay once loaded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/data_folders.h"
#include "platform/font_book.h"
#include "platform/sdl_window.h"
#include "platform/texture_cache.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

constexpr microseconds kShare{4000};

// The end of a frame, then the rest of its time: the decode runs meanwhile.
void endFrame(platform::TextureCache& cache) {
  cache.endFrame(kShare);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

class Textures : public testing::Test {
 protected:
  fs::path sprite(const char* name) const { return app::findAssets({}) / "sprites" / name; }
  // Frames that prepare `file` until it has loaded; how many it took.
  int prepareUntilLoaded(const fs::path& file) {
    for (int frame = 1; frame <= 500; ++frame) {
      cache.prepare(file);
      endFrame(cache);
      if (cache.largeImages() > 0) return frame;
    }
    return -1;
  }

  platform::SdlWindow window{true};
  platform::FontBook fonts{app::findAssets({}) / "fonts.json"};
  platform::TextureCache cache{window.renderer(), fonts};
  const fs::path maze = sprite("spr_Ext_Lab_03.png");  // 2645 by 1912
  const fs::path panel = sprite("spr_Mapa.png");
};

TEST_F(Textures, ALargePictureIsFreedAtTheEndOfTheFirstFrameThatDoesNotDrawIt) {
  ASSERT_NE(cache.image(maze), nullptr);
  ASSERT_NE(cache.image(panel), nullptr);
  cache.endFrame(kShare);
  EXPECT_EQ(cache.largeImages(), 1u);
  ASSERT_NE(cache.image(maze), nullptr);  // drawn again: kept
  cache.endFrame(kShare);
  EXPECT_EQ(cache.largeImages(), 1u);
  cache.endFrame(kShare);  // a frame without it
  EXPECT_EQ(cache.largeImages(), 0u);
  EXPECT_EQ(cache.opaque(maze), nullptr);
  EXPECT_NE(cache.opaque(panel), nullptr) << "a small image stays";
}

TEST_F(Textures, APreparedPictureLoadsOverFramesAndStaysWhileItIsPrepared) {
  const int frames = prepareUntilLoaded(maze);
  ASSERT_GT(frames, 1) << "loaded a share at a time, never in one frame";
  for (int k = 0; k < 3; ++k) {
    cache.prepare(maze);
    cache.endFrame(kShare);
  }
  EXPECT_EQ(cache.largeImages(), 1u);
  EXPECT_NE(cache.opaque(maze), nullptr);
  cache.endFrame(kShare);
  EXPECT_EQ(cache.largeImages(), 0u);
}

TEST_F(Textures, APictureDrawnWhileItsLoadIsUnderWayShowsOnceLoaded) {
  cache.prepare(maze);
  EXPECT_EQ(cache.image(maze), nullptr) << "not waited for";
  cache.endFrame(kShare);
  SDL_Texture* shown = nullptr;
  for (int frame = 0; frame < 500 && !shown; ++frame) {
    shown = cache.image(maze);  // drawn, not prepared: still loading
    endFrame(cache);
  }
  EXPECT_NE(shown, nullptr);

  platform::TextureCache screenshot{window.renderer(), fonts};
  screenshot.waitForLoads(true);
  screenshot.prepare(maze);
  EXPECT_NE(screenshot.image(maze), nullptr) << "a screenshot waits";
}

}  // namespace
