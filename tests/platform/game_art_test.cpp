// The game's own pictures, as the build draws them: faults a player sees at a
// glance, checked in the pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Pixel {
  Uint8 r, g, b, a;
};

// A sprite strip of the build's data, as 32-bit RGBA.
Surface loadSprite(const std::string& name) {
  const std::filesystem::path data =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
  Surface raw(IMG_Load((data / "sprites" / (name + ".png")).c_str()), SDL_FreeSurface);
  if (!raw) return {nullptr, SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

Pixel at(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// How many pixels of the rectangle [x0, x1) x [y0, y1) match.
int count(SDL_Surface* s, int x0, int y0, int x1, int y1, const std::function<bool(Pixel)>& match) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += match(at(s, x, y)) ? 1 : 0;
  return n;
}

bool white(Pixel p) {
  return p.r > 200 && p.g > 200 && p.b > 200 && p.a > 128;
}

// The word on a back button ends well before the button's right border, in
// both languages.
TEST(GameArt, BackButtonWordsKeepClearOfTheBorder) {
  for (const char* name : {"spr_BRA_Back", "spr_ENG_Back"}) {
    Surface s = loadSprite(name);
    ASSERT_TRUE(s) << name << ": " << IMG_GetError();
    const int w = s->w, h = s->h;
    EXPECT_EQ(count(s.get(), w - 24, 4, w - 4, h - 4, white), 0)
        << name << ": letters within 20 pixels of the right border";
    EXPECT_GT(count(s.get(), 0, 0, w, h, white), 0) << name << ": the word is drawn";
  }
}

// Panels that stand over other pictures hide them completely.
TEST(GameArt, LockResultsAndHeadUpPanelsAreOpaque) {
  struct Case {
    const char* sprite;
    int left, top, right, bottom;  // the panel in the frame; right and bottom from the far edges
  };
  // clang-format off
  const Case cases[] = {
      {"spr_Blocked", 0, 0, 0, 0},
      {"spr_Rectangle", 16, 16, 16, 16},  // less its rounded corners
      {"spr_HUD_2Men", 4, 0, 0, 0},       // the panel, less its border's soft edge
      {"spr_HUD_4Men", 4, 0, 0, 0},
      {"spr_HUD_8Men", 4, 0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    Surface s = loadSprite(c.sprite);
    ASSERT_TRUE(s) << c.sprite << ": " << IMG_GetError();
    EXPECT_EQ(count(s.get(), c.left, c.top, s->w - c.right, s->h - c.bottom,
                    [](Pixel p) { return p.a < 255; }),
              0)
        << c.sprite;
  }
}

// The camera square's mark: small and never solid, so that what it passes
// over still shows.
TEST(GameArt, TheCameraSquareIsASmallFaintMark) {
  Surface s = loadSprite("spr_GOD");
  ASSERT_TRUE(s) << IMG_GetError();
  const int inked = count(s.get(), 0, 0, s->w, s->h, [](Pixel p) { return p.a > 0; });
  EXPECT_GT(inked, 0);
  EXPECT_LE(inked, 16 * 16) << "no bigger than a 16-pixel square";
  EXPECT_EQ(count(s.get(), 0, 0, s->w, s->h, [](Pixel p) { return p.a > 191; }), 0)
      << "at most three-quarters opaque anywhere";
}

}  // namespace
