// Every stage's thumbnail on the selection screen stays inside its panel's
// thin inner line, with a margin, as SDL draws the screen: each frame is drawn
// twice, with and without the thumbnails, and the two may differ only in the
// panels' thumbnail frames, so the ring, the line (and everything else) show
// as they are drawn without them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/data_folders.h"
#include "frontend/obj_select_fases.h"
#include "frontend/select_fases_layout.h"
#include "platform/font_book.h"
#include "platform/sdl_renderer.h"
#include "platform/sdl_window.h"
#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

namespace layout = frontend::select_layout;

struct Screen {
  const char* name;
  int idioma;
  int currentFase;  // 81: every stage unlocked; 1: all but the first locked
};

bool isThumbnail(const engine::DrawCall& call) {
  return call.type == engine::DrawCall::Type::Sprite &&
         (call.sprite.starts_with("spr_Thumb_") || call.sprite.find("_Lab_") != std::string::npos);
}

// Inside the panel's thin inner line: clear of its rounded inner corners
// (the whole pixel within their radius).
bool inInnerArea(int x, int y) {
  const int inset = int(layout::kPanelLineInset), size = int(layout::kPanelSize);
  const double r = layout::kPanelLineRadius;
  if (x < inset || y < inset || x >= size - inset || y >= size - inset) return false;
  const double dx = std::max({0.0, inset + r - x, x + 1 - (size - inset - r)});
  const double dy = std::max({0.0, inset + r - y, y + 1 - (size - inset - r)});
  return dx * dx + dy * dy <= r * r;
}

// Where a thumbnail may show: the inner area less an even margin all round.
bool inThumbnailFrame(int x, int y) {
  const int edge = int(layout::kPanelLineInset + layout::kThumbnailMargin);
  const int size = int(layout::kPanelSize);
  return x >= edge && y >= edge && x < size - edge && y < size - edge && inInnerArea(x, y);
}

// The column whose panel's thumbnail frame holds the screen pixel, or 0.
int frameColumn(int x, int y) {
  for (int c = 1; c <= 3; ++c) {
    const int left = int(layout::kColumnX[c - 1]), top = int(layout::kPanelTop);
    if (inThumbnailFrame(x - left, y - top)) return c;
  }
  return 0;
}

// The pixels of the panel's inner area, as drawn with no thumbnail, that
// differ from its centre's: the thin line (or anything else) showing inside.
int markedInnerPixels(const std::vector<Uint32>& frame, int column) {
  const int left = int(layout::kColumnX[column - 1]), top = int(layout::kPanelTop);
  auto at = [&](int x, int y) {
    return frame[std::size_t(top + y) * std::size_t(engine::kGuiWidth) + std::size_t(left + x)];
  };
  const int size = int(layout::kPanelSize);
  int marked = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      marked += inInnerArea(x, y) && at(x, y) != at(size / 2, size / 2);
  return marked;
}

class Frames {
 public:
  explicit Frames(const engine::SpriteLibrary& sprites)
      : fonts_(app::findAssets({}) / "fonts.json"),
        renderer_(window_.renderer(), sprites, fonts_) {}

  // The pixels of one frame's calls, as the game's renderer draws them.
  std::vector<Uint32> draw(const engine::ViewRect& view, const std::vector<engine::DrawCall>& calls,
                           bool withThumbnails) {
    renderer_.beginFrame(view);
    for (const engine::DrawCall& call : calls)
      if (withThumbnails || !isThumbnail(call)) renderer_.submit(call);
    renderer_.finishDrawing();
    std::vector<Uint32> pixels(std::size_t(engine::kGuiWidth * engine::kGuiHeight));
    SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         int(engine::kGuiWidth) * 4);
    SDL_RenderPresent(window_.renderer());
    return pixels;
  }

 private:
  platform::SdlWindow window_{true};
  platform::FontBook fonts_;
  platform::SdlRenderer renderer_;
};

class ThumbnailPanels : public testing::TestWithParam<Screen> {};

TEST_P(ThumbnailPanels, NoPixelOfAThumbnailLiesOutsideItsPanelsInnerArea) {
  const Screen& s = GetParam();
  ScreenRun run("room_SelectFases", "idioma=" + std::to_string(s.idioma) + "\n");
  run.frames(1);
  Frames frames(run.rt().sprites());
  auto& screen = run.the<frontend::ObjSelectFases>();
  for (int stage = 1; stage <= frontend::kStagesPerLeague; ++stage)
    for (int firstLeague : {1, 4, 7}) {
      screen.choice = firstLeague;
      screen.currentFase = s.currentFase;
      for (int l = 1; l <= frontend::kLeagueCount; ++l) screen.counter(l) = stage;
      run.frames(1);
      const std::vector<engine::DrawCall> calls = run.game().lastDraws();
      int thumbnails = 0;
      for (const engine::DrawCall& call : calls) thumbnails += isThumbnail(call);
      EXPECT_EQ(thumbnails, firstLeague == 7 ? 2 : 3) << "stage " << stage;
      const std::vector<Uint32> with = frames.draw(run.rt().view(), calls, true);
      const std::vector<Uint32> without = frames.draw(run.rt().view(), calls, false);
      std::vector<int> outside(4, 0), inside(4, 0);
      for (int y = 0; y < int(engine::kGuiHeight); ++y)
        for (int x = 0; x < int(engine::kGuiWidth); ++x) {
          const std::size_t i = std::size_t(y) * std::size_t(engine::kGuiWidth) + x;
          if (with[i] == without[i]) continue;
          const int column = frameColumn(x, y);
          if (column != 0) {
            ++inside[column];
            continue;
          }
          // Outside every thumbnail frame: blame the nearest column.
          int nearest = 1;
          for (int c = 2; c <= 3; ++c)
            if (std::abs(x - layout::kColumnX[c - 1] - 100) <
                std::abs(x - layout::kColumnX[nearest - 1] - 100))
              nearest = c;
          ++outside[nearest];
        }
      for (int column = 1; column <= 3; ++column) {
        const int l = frontend::leagueAt(frontend::pageOf(firstLeague), column);
        if (l == 0) continue;
        const std::string room = frontend::stageRoom(l, stage);
        EXPECT_EQ(outside[column], 0)
            << room << ": pixels of its thumbnail outside the panel's thin line and margin";
        // Where it is unlocked, the thumbnail shows, framed by the plain
        // inner area of the panel.
        if (screen.unlocked(l, stage)) {
          EXPECT_GT(inside[column], 1000) << room;
          EXPECT_EQ(markedInnerPixels(without, column), 0) << room;
        }
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ThumbnailPanels,
                         testing::Values(Screen{"PortugueseUnlocked", 0, 81},
                                         Screen{"PortugueseLocked", 0, 1},
                                         Screen{"EnglishUnlocked", 1, 81},
                                         Screen{"EnglishLocked", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frontend_test
