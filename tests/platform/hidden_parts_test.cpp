// What a later opaque picture hides is left undrawn, and the screen shows
// exactly what it showed when everything was drawn.
#include "platform/hidden_parts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/data_folders.h"
#include "common/colours.h"
#include "platform/font_book.h"
#include "platform/opaque_image.h"
#include "platform/sdl_renderer.h"
#include "platform/sdl_window.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::Piece;
using platform::PixelRect;

// Checks in three stages that leaving hidden pictures undrawn is invisible. First come bare
// rectangles, with the part of each piece that later covers leave; then the search for an image's
// opaque area, which is what lets a picture act as a cover; last a whole stage frame drawn by SDL
// in two ways and compared pixel by pixel. Rectangles are given as left, top, right, bottom, with
// right and bottom exclusive.
constexpr PixelRect kScreen{0, 0, 1280, 720};
constexpr PixelRect kPanel{838, 0, 1280, 720};  // the head-up display's panel

// The pieces stand in drawing order, each with its bounds, whether it can be cut, and the area it
// covers opaquely, if any. The entry of shows at the same index is the part still to be drawn; an
// empty one means the piece is left out.
struct PartsCase {
  const char* name;
  std::vector<Piece> pieces;
  std::vector<PixelRect> shows;
};

// What is left of a piece has to be one rectangle, so a cover cuts only when it spans the piece
// from side to side and reaches one of its ends; a cover in the middle, or one that starts 10
// pixels down, leaves the piece whole. In the last case the panel takes x 838 to 1280 off the
// strip, and the remaining 0 to 838 lies under the cover that reaches 900, so nothing of the strip
// is drawn.
const PartsCase kPartsCases[] = {
    {"APictureUnderACoverIsNotDrawn",
     {{{900, 100, 1000, 200}, true, std::nullopt}, {kPanel, true, kPanel}},
     {{}, kPanel}},
    {"APictureReachingUnderACoverIsCutAtItsEdge",
     {{kScreen, true, kScreen}, {kPanel, true, kPanel}},
     {{0, 0, 838, 720}, kPanel}},
    {"APictureThatCannotBeCutIsDrawnWhole",
     {{kScreen, false, std::nullopt}, {kPanel, true, kPanel}},
     {kScreen, kPanel}},
    {"ACoverInTheMiddleLeavesBothSidesDrawn",
     {{kScreen, true, std::nullopt}, {{500, 0, 600, 720}, true, PixelRect{500, 0, 600, 720}}},
     {kScreen, {500, 0, 600, 720}}},
    {"ACoverNotReachingAcrossCutsNothing",
     {{kScreen, true, std::nullopt}, {{838, 10, 1280, 720}, true, PixelRect{838, 10, 1280, 720}}},
     {kScreen, {838, 10, 1280, 720}}},
    {"ACoverHidesOnlyWhatCameBeforeIt",
     {{kPanel, true, kPanel}, {{900, 100, 1000, 200}, true, std::nullopt}},
     {kPanel, {900, 100, 1000, 200}}},
    {"TwoCoversTogetherHideWhatNeitherHidesAlone",
     {{{0, 0, 1280, 100}, true, std::nullopt},
      {{0, 0, 900, 100}, true, PixelRect{0, 0, 900, 100}},
      {kPanel, true, kPanel}},
     {{}, {0, 0, 838, 100}, kPanel}},
};

class VisibleParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(VisibleParts, ShowWhatLaterCoversLeave) {
  const std::vector<PixelRect> parts = platform::visibleParts(GetParam().pieces);
  // Each piece keeps its index even when it is hidden, and the loop below relies on the two lists
  // being equally long.
  ASSERT_EQ(parts.size(), GetParam().shows.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const PixelRect& p = parts[i];
    const PixelRect& want = GetParam().shows[i];
    // Any empty rectangle will do for a hidden piece; its coordinates are not fixed.
    if (want.empty()) {
      EXPECT_TRUE(p.empty()) << "piece " << i;
    } else {
      EXPECT_EQ(p, want) << "piece " << i << ": " << p.x0 << "," << p.y0 << " " << p.x1 << ","
                         << p.y1;
    }
  }
}

// GoogleTest puts these names into the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Frame, VisibleParts, ::testing::ValuesIn(kPartsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- where an image is opaque ------------------------------------------------

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Clear but for an opaque rectangle, and one half-clear pixel in it.
Surface panelImage(const PixelRect& panel, int halfClearX, int halfClearY, int width = 64,
                   int height = 40) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  // SDL takes a width and a height, hence the subtraction of the exclusive edges.
  const SDL_Rect r{panel.x0, panel.y0, panel.x1 - panel.x0, panel.y1 - panel.y0};
  SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, 200, 100, 50, 255));
  // Filled last, because a fill replaces pixels without blending: the dot's alpha of 128 overrides
  // the panel's 255. A dot outside the panel still leaves a pixel that is not opaque.
  const SDL_Rect dot{halfClearX, halfClearY, 1, 1};
  SDL_FillRect(s.get(), &dot, SDL_MapRGBA(s->format, 200, 100, 50, 128));
  return s;
}

TEST(OpaqueImage, FindsTheOpaqueBlocksWithinAFrame) {
  struct Case {
    const char* what;
    PixelRect panel;
    int dotX, dotY;
    PixelRect frame, found;
  };
  // The search works in blocks of 8 pixels, and a block counts only when all of it is opaque. A
  // panel from 3 to 61 thus shrinks to 8 to 56, and a frame that ends at 60 is used up to 56. The
  // clear pixel at (20, 20) spoils the block from 16 to 24 each way: the area to its right, 40 by
  // 40, beats the 64 by 16 above or below it and the 16 by 40 to its left.
  const Case cases[] = {
      {"a panel less its soft edges", {3, 5, 61, 40}, 0, 0, {0, 0, 64, 40}, {8, 8, 56, 40}},
      {"a frame ending within a block", {0, 0, 64, 40}, 63, 39, {0, 0, 60, 40}, {0, 0, 56, 40}},
      {"one frame of a strip", {0, 0, 64, 40}, 0, 0, {32, 0, 64, 40}, {32, 0, 64, 40}},
      {"a clear pixel splits the panel", {0, 0, 64, 40}, 20, 20, {0, 0, 64, 40}, {24, 0, 64, 40}},
      {"nothing opaque", {0, 0, 0, 0}, 0, 0, {0, 0, 64, 40}, {}},
  };
  for (const Case& c : cases) {
    Surface image = panelImage(c.panel, c.dotX, c.dotY);
    const PixelRect r = platform::OpaqueImage(image.get()).largestIn(c.frame);
    EXPECT_TRUE(r == c.found || (r.empty() && c.found.empty()))
        << c.what << ": " << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
  }
  // The last blocks here are 5 pixels wide or tall. The dot at (60, 0) spoils the top one of the
  // last column, and 56 by 37 without that column is larger than 61 by 29 without the top row of
  // blocks. The short bottom row, 32 to 37, still counts.
  Surface odd = panelImage({0, 0, 61, 37}, 60, 0, 61, 37);
  EXPECT_EQ(platform::OpaqueImage(odd.get()).largestIn({0, 0, 61, 37}), (PixelRect{0, 0, 56, 37}))
      << "the image's last blocks, short of a whole block, count where they are opaque";
  Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 24, SDL_PIXELFORMAT_RGB24),
              SDL_FreeSurface);
  EXPECT_EQ(platform::OpaqueImage(rgb.get()).largestIn({0, 0, 20, 10}), (PixelRect{0, 0, 20, 10}))
      << "an image without alpha is opaque throughout";
}

// --- the game's own pictures, drawn by SDL ----------------------------------

engine::DrawCall sprite(std::string name, engine::Layer layer, double x, double y, double scale = 1,
                        double angle = 0) {
  engine::DrawCall c;
  c.sprite = std::move(name);
  c.layer = layer;
  c.x = x;
  c.y = y;
  c.xscale = c.yscale = scale;
  c.angle = angle;
  return c;
}

// A stage's frame as the game draws it: the maze picture, racers (some under
// the panels, turned, mirrored, halved, off the edge), the head-up display,
// the results panel, a text and shapes over them.
std::vector<engine::DrawCall> stageFrame(const engine::ViewRect& view) {
  using engine::Layer;
  // Calls on the Room layer add the view's corner, which keeps the racers at the same place on the
  // screen whichever view is used; calls on the Gui layer give screen positions directly.
  std::vector<engine::DrawCall> calls{sprite("spr_Leg_Lab_08", Layer::Room, 0, 1078)};
  for (int k = 0; k < 8; ++k) {
    const std::string ball(common::colour(k + 1).ball);
    calls.push_back(sprite(ball, Layer::Room, view.x + 300 + 120 * k, view.y + 390));
    // These run from 880 to 1160 across the screen, under the panel that starts at 838. Every
    // second one stands half a pixel lower, so whole and fractional positions both occur under a
    // cover.
    calls.push_back(sprite(ball, Layer::Room, view.x + 880 + 40 * k, view.y + 200 + 0.5 * k));
  }
  calls.push_back(sprite("spr_BolinhaAzul", Layer::Room, view.x - 5, view.y + 700, 1, 30));
  engine::DrawCall mirrored = sprite("spr_BolinhaVerde", Layer::Room, view.x + 1270, view.y + 10);
  mirrored.xscale = -1;
  calls.push_back(mirrored);
  calls.push_back(sprite("spr_HUD_8Men", Layer::Gui, 0, 0));
  for (int k = 0; k < 8; ++k)
    calls.push_back(
        sprite(std::string(common::colour(k + 1).ball), Layer::Gui, 904, 335 + 40 * k, 0.5, 0));
  calls.push_back(sprite("spr_Rectangle", Layer::Gui, 425, 390));
  calls.push_back(sprite("spr_BolinhaRoxa", Layer::Gui, 425, 390));
  engine::DrawCall text;
  text.type = engine::DrawCall::Type::Text;
  text.layer = Layer::Gui;
  text.font = "font_Fonte";
  text.lines = {{"SPE => 9", 958, 300}};
  calls.push_back(text);
  engine::DrawCall box;
  box.type = engine::DrawCall::Type::Rectangle;
  box.layer = Layer::Gui;
  box.x = 100, box.y = 600, box.x2 = 200, box.y2 = 650;
  box.outline = false;
  box.colour = 0x3080d0;
  calls.push_back(box);
  return calls;
}

// Converting to 32-bit RGBA gives both pictures the layout that differingPixels reads. A file that
// cannot be loaded yields an empty pointer, which the caller has to test.
Surface load(const std::filesystem::path& file) {
  Surface raw(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!raw) return {nullptr, SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// Compares each pixel as one 32-bit word, alpha included, so both surfaces must have the same
// four-byte format. The loops follow the size of a, and b must be at least as large.
long differingPixels(SDL_Surface* a, SDL_Surface* b) {
  long n = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      n += static_cast<const Uint32*>(a->pixels)[y * a->pitch / 4 + x] !=
           static_cast<const Uint32*>(b->pixels)[y * b->pitch / 4 + x];
  return n;
}

TEST(HiddenParts, AFrameLooksAsIfEverythingWereDrawn) {
  const std::filesystem::path data = app::findAssets({});
  engine::SpriteLibrary sprites;
  for (const auto& entry : std::filesystem::directory_iterator(data / "sprites"))
    if (entry.path().extension() == ".json") sprites.load(entry.path());
  platform::FontBook fonts(data / "fonts.json");
  platform::SdlWindow window(true);
  platform::SdlRenderer renderer(window.renderer(), sprites, fonts);
  testsupport::TempFolder folder;
  // The view at whole pixels, then between them, where pictures cannot be cut.
  for (const engine::ViewRect view : {engine::ViewRect{60, 200, 1280, 720, 0x3b5e2d},
                                      engine::ViewRect{60.5, 200.25, 1280, 720, 0x3b5e2d}}) {
    const std::vector<engine::DrawCall> calls = stageFrame(view);
    // The whole frame is submitted before anything is finished, so the renderer knows the later
    // covers when it decides what to leave out.
    renderer.beginFrame(view);
    for (const engine::DrawCall& c : calls) renderer.submit(c);
    renderer.finishDrawing();
    window.savePng(folder / "together.png");
    // Each call drawn before the next is known: nothing can be left out.
    renderer.beginFrame(view);
    for (const engine::DrawCall& c : calls) {
      renderer.submit(c);
      renderer.finishDrawing();
    }
    window.savePng(folder / "one_by_one.png");
    Surface together = load(folder / "together.png"), alone = load(folder / "one_by_one.png");
    ASSERT_TRUE(together && alone) << IMG_GetError();
    // No tolerance: a single pixel that differs in any channel fails, for the view at 60 as for
    // the one at 60.5.
    EXPECT_EQ(differingPixels(together.get(), alone.get()), 0) << "view at " << view.x;
  }
}

}  // namespace
