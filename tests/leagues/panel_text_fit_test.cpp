// Texts of the stage screens that stand on a ground of their own stay inside
// it, measured against the ground's drawn pixels: BLACK's white slot lines on
// their dark box in the eight-racer head-up display at every attribute level,
// and no other slot's line on that box; and a box information panel's lines
// inside the panel's inner frame.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/palette.h"
#include "leagues/league_tables.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"

namespace leagues::testing {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// One frame of a sprite's image, as drawn unscaled at (x, y).
class DrawnImage {
 public:
  DrawnImage(const engine::SpriteLibrary& sprites, const engine::DrawCall& d)
      : sprite_(sprites.find(d.sprite)), surface_(nullptr, SDL_FreeSurface) {
    if (!sprite_) return;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> raw(IMG_Load(sprite_->image.c_str()),
                                                             SDL_FreeSurface);
    if (raw) surface_.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    x0_ = sprite_->width * static_cast<int>(d.frame);
    dx_ = d.x - sprite_->xorigin, dy_ = d.y - sprite_->yorigin;
  }
  bool loaded() const { return surface_ != nullptr; }
  int width() const { return sprite_->width; }
  int height() const { return std::min(sprite_->height, surface_->h); }
  Rgb at(int x, int y) const {
    const auto* px = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch +
                     std::min(x0_ + x, surface_->w - 1) * 4;
    return {px[0], px[1], px[2]};
  }
  // Frame pixels to the layer the sprite was drawn in.
  engine::Box placed(double left, double top, double right, double bottom) const {
    return {left + dx_, top + dy_, right + dx_, bottom + dy_};
  }

 private:
  const engine::Sprite* sprite_;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  int x0_ = 0;
  double dx_ = 0, dy_ = 0;
};

// Where the image paints one colour; empty when it paints none.
engine::Box colourBox(const DrawnImage& im, Rgb colour) {
  int left = im.width(), top = im.height(), right = 0, bottom = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) {
      if (!(im.at(x, y) == colour)) continue;
      left = std::min(left, x), top = std::min(top, y);
      right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
    }
  return right > left ? im.placed(left, top, right, bottom) : engine::Box{};
}

// The ground inside a panel's inner frame: walking in from each edge along
// the middle row and column, past the border, the ground between border and
// frame and the frame's line, to where the ground starts again.
engine::Box insideTheFrame(const DrawnImage& im, Rgb ground) {
  auto walk = [&](int from, int step, int count, auto pixel) {
    int i = from, phase = 0;  // 0 border, 1 ground, 2 frame line
    for (int n = 0; n < count; ++n, i += step) {
      const bool onGround = pixel(i) == ground;
      if (phase == 0 && onGround) phase = 1;
      if (phase == 1 && !onGround) phase = 2;
      if (phase == 2 && onGround) return i;
    }
    return -1;
  };
  const int w = im.width(), h = im.height();
  auto row = [&](int x) { return im.at(x, h / 2); };
  auto column = [&](int y) { return im.at(w / 2, y); };
  const int left = walk(0, 1, w, row), right = walk(w - 1, -1, w, row);
  const int top = walk(0, 1, h, column), bottom = walk(h - 1, -1, h, column);
  if (left < 0 || right < 0 || top < 0 || bottom < 0) return {};
  return im.placed(left, top, right + 1, bottom + 1);
}

// The lines of the screen layer's texts, each as high as its font's line.
struct Line {
  std::string text;
  engine::Box box;
  std::uint32_t colour;
};
std::vector<Line> guiLines(LeagueWorld& w) {
  std::vector<Line> out;
  const auto& metrics = w.rt().metrics();
  for (const engine::DrawCall& t : w.game().lastDraws()) {
    if (t.layer != engine::Layer::Gui || t.type != engine::DrawCall::Type::Text) continue;
    for (const engine::TextLine& l : t.lines)
      out.push_back(
          {l.text,
           {l.x, l.y, l.x + metrics.textWidth(t.font, l.text), l.y + metrics.lineHeight(t.font)},
           t.colour});
  }
  return out;
}

bool inside(const engine::Box& inner, const engine::Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// The first eight-racer stage of each attribute level.
std::vector<StageOf> eightRacerLevels() {
  const std::vector<StageOf> eight =
      stagesWhere([](StageOf s) { return stageMaze(s.league, s.stage).racers == 8; });
  std::vector<StageOf> out;
  for (int level = kLuckLevel; level <= kIntelligenceLevel; ++level) {
    auto first = std::find_if(eight.begin(), eight.end(), [&](StageOf s) {
      return leagueTable(s.league)->stage(s.stage)->rules.complex == level;
    });
    if (first != eight.end()) out.push_back(*first);
  }
  return out;
}

class BlackSlot : public ::testing::TestWithParam<StageOf> {};

TEST_P(BlackSlot, WhiteLinesStandInsideTheirDarkBox) {
  for (int idioma : {0, 1}) {
    LeagueWorld w(GetParam(), {{"msgs", 1}, {"idioma", idioma}});
    w.comeFromTheSelectionScreen();
    ASSERT_TRUE(w.frames(2));
    const auto hud = w.spriteDraws("spr_HUD_8Men", engine::Layer::Gui);
    ASSERT_EQ(hud.size(), 1u);
    const DrawnImage image(w.rt().sprites(), hud.front());
    ASSERT_TRUE(image.loaded());
    const engine::Box dark = colourBox(image, {0x2b, 0x2b, 0x2b});
    ASSERT_FALSE(dark.empty());
    int white = 0;
    for (const Line& l : guiLines(w)) {
      if (l.colour != common::palette::kWhite) {
        // The box grew to give BLACK's lines room: it must not take PURPLE's
        // last line above it or WHITE's beside it.
        EXPECT_FALSE(l.box.overlaps(dark))
            << "\"" << l.text << "\" from y " << l.box.top << " to " << l.box.bottom
            << " runs into the dark box from " << dark.top << ", idioma " << idioma;
        continue;
      }
      ++white;
      EXPECT_TRUE(inside(l.box, dark))
          << "\"" << l.text << "\" from y " << l.box.top << " to " << l.box.bottom
          << ", its dark box from " << dark.top << " to " << dark.bottom << ", idioma " << idioma;
    }
    EXPECT_GT(white, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Game, BlackSlot, ::testing::ValuesIn(eightRacerLevels()), ByStage());

// Intermediate 5's boxes set three attributes each: their panels show three
// lines.
TEST(BoxPanel, LinesStandInsideThePanelsInnerFrame) {
  constexpr StageOf kBoxes{2, 5};
  for (int idioma : {0, 1}) {
    // Where the first box stands on the screen, then a press on it.
    LeagueWorld first(kBoxes, {{"msgs", 1}});
    ASSERT_TRUE(first.frames(1));
    const engine::Instance* box = first.rt().first(racers::kMix.name);
    ASSERT_NE(box, nullptr);
    const double x = box->x - first.rt().view().x, y = box->y - first.rt().view().y;
    LeagueWorld w(kBoxes, {{"msgs", 1}, {"idioma", idioma}},
                  {app::ScriptEvent::press(2, x, y), app::ScriptEvent::release(3)});
    w.comeFromTheSelectionScreen();
    ASSERT_TRUE(w.frames(3));
    const auto panel = w.spriteDraws("spr_Mapa", engine::Layer::Gui);
    ASSERT_EQ(panel.size(), 1u) << "the panel opened";
    const DrawnImage image(w.rt().sprites(), panel.front());
    ASSERT_TRUE(image.loaded());
    const engine::Box within = insideTheFrame(image, {0xf4, 0xec, 0xd8});
    ASSERT_FALSE(within.empty());
    int lines = 0;
    for (const Line& l : guiLines(w)) {
      if (!l.box.overlaps(within)) continue;
      ++lines;
      EXPECT_TRUE(inside(l.box, within))
          << "\"" << l.text << "\" from x " << l.box.left << ", inside the frame from "
          << within.left << ", idioma " << idioma;
    }
    EXPECT_EQ(lines, 3) << idioma;
  }
}

}  // namespace
}  // namespace leagues::testing
