// What a stage costs in a window drawn by a software rasteriser, against a
// bare loop that draws a full-screen maze picture and 40 racers straight with
// the same renderer: the ratio is what the game adds to the least a stage
// must draw. Both are timed in CPU time of the whole process (the rasteriser
// has threads of its own), so a busy machine slows both alike.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "app/data_folders.h"
#include "app/game.h"
#include "common/colours.h"
#include "common/scratch_folder.h"
#include "platform/clocks.h"
#include "platform/font_book.h"
#include "platform/sdl_window.h"
#include "platform/texture_cache.h"

namespace {

constexpr int kBareRacers = 40;

// The whole process: the window's picture is handed on by other threads.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A window that no display shows, as on a machine without a graphics card:
// SDL draws it with Mesa's software rasteriser ("opengl") or its own
// ("software").
void useSoftwareWindows(const char* driver) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", driver, 1);
}

app::GameOptions stageInAWindow(const char* stage, const std::filesystem::path& settings) {
  app::GameOptions options;
  options.headless = false;
  options.room = stage;
  options.dataDir = settings;
  options.seed = 1;
  options.keepLogs = false;
  return options;
}

// A full-screen maze picture and 40 racers, drawn straight with SDL.
class BareLoop {
 public:
  BareLoop(const engine::SpriteLibrary& sprites, const std::filesystem::path& assets)
      : fonts_(assets / "fonts.json"), textures_(window_.renderer(), fonts_) {
    maze_ = texture(sprites, "spr_Leg_Lab_08");
    for (const common::Colour& c : common::kColours) {
      const engine::Sprite& ball = *sprites.find(c.ball);
      balls_.push_back({texture(sprites, c.ball), ball.width, ball.height});
    }
  }

  std::string rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window_.renderer(), &info);
    return info.name ? info.name : "?";
  }

  // At 30 frames per second, as the game runs.
  void frame() {
    clock_.tick();
    SDL_Renderer* r = window_.renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect screen{0, 0, int(engine::kGuiWidth), int(engine::kGuiHeight)};
    SDL_RenderCopy(r, maze_, &screen, &screen);
    for (int k = 0; k < kBareRacers; ++k) {
      const Ball& b = balls_[k % balls_.size()];
      const SDL_Rect source{0, 0, b.width, b.height};
      const SDL_Rect dest{40 + 30 * k, 60 + 15 * k, b.width, b.height};
      SDL_RenderCopy(r, b.texture, &source, &dest);
    }
    SDL_RenderPresent(r);
  }

 private:
  struct Ball {
    SDL_Texture* texture;
    int width, height;
  };

  SDL_Texture* texture(const engine::SpriteLibrary& sprites, std::string_view name) {
    const engine::Sprite* sprite = sprites.find(name);
    SDL_Texture* t = sprite ? textures_.image(sprite->image) : nullptr;
    if (!t) throw std::runtime_error("the bare loop lacks " + std::string(name));
    return t;
  }

  platform::SdlWindow window_{false};
  platform::FontBook fonts_;
  platform::TextureCache textures_;
  SDL_Texture* maze_ = nullptr;
  std::vector<Ball> balls_;
  platform::RealClock clock_;
};

void BM_StageAgainstBareLoop(benchmark::State& state, const char* stage, const char* driver) {
  useSoftwareWindows(driver);
  const common::ScratchFolder settings;
  app::Game game(stageInAWindow(stage, settings.path()));
  game.start();
  game.frame();
  BareLoop bare(game.runtime().sprites(), app::findAssets({}));
  bare.frame();
  // The stage's frames, then as many of the bare loop's: the window's
  // threads finish one frame's picture while the next is drawn, so frames of
  // the two taken in turns would count part of one to the other.
  const double start = cpuSeconds();
  for (auto _ : state) game.frame();
  const double middle = cpuSeconds();
  for (benchmark::IterationCount k = 0; k < state.iterations(); ++k) bare.frame();
  const double gameSeconds = middle - start, bareSeconds = cpuSeconds() - middle;
  state.SetLabel(bare.rendererName());
  const double frames = double(state.iterations());
  state.counters["stage_ms"] = 1e3 * gameSeconds / frames;
  state.counters["bare_loop_ms"] = 1e3 * bareSeconds / frames;
  state.counters["stage_over_bare_loop"] = bareSeconds > 0 ? gameSeconds / bareSeconds : 0;
}

}  // namespace

// Both hold 30 frames per second, so the run takes as many seconds as
// iterations / 15.
#define PARDELUME_STAGE_CASE(stage, driver)                                             \
  BENCHMARK_CAPTURE(BM_StageAgainstBareLoop, stage##_##driver, "room_" #stage, #driver) \
      ->Iterations(150)                                                                 \
      ->Unit(benchmark::kMillisecond)
PARDELUME_STAGE_CASE(Leg_08, opengl);
PARDELUME_STAGE_CASE(Ini_01, opengl);
PARDELUME_STAGE_CASE(Leg_08, software);
