#include "platform/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/quoted_text.h"
#include "engine/runtime.h"

namespace platform {
namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Without a display SDL falls back to drivers that show nothing, and the game
// would run unseen; that is right only when such a driver was asked for.
void requireDisplay() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && std::string_view(asked).find(driver) != std::string_view::npos) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  throw std::runtime_error(
      "there is no display to open the window on; run with --headless, or set "
      "SDL_VIDEODRIVER=offscreen to play without one");
}

}  // namespace

SdlWindow::SdlWindow(bool hidden) {
  // A hidden window is drawn in software into its own memory: without this,
  // SDL would open the machine's OpenGL drivers just to copy that memory.
  if (hidden) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("no video");
  if (!hidden) requireDisplay();
  // A window that no display shows has no graphics card to draw with: SDL's
  // own software renderer then draws it into the window's memory, unless
  // SDL_RENDER_DRIVER names another. Mesa's rasteriser, through OpenGL, keeps
  // the memory of every texture ever freed, so a game that pages through the
  // maze pictures would grow without end.
  if (!hidden && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  Uint32 flags = hidden ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  const int width = int(engine::kGuiWidth), height = int(engine::kGuiHeight);
  window_ = SDL_CreateWindow("Pardelume", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    fail("no window");
  }
  // Sprites are scaled and rotated: linear filtering keeps them smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 rendererFlags = hidden ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
  if (!renderer_ && !hidden) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    fail("no renderer");
  }
  SDL_RenderSetLogicalSize(renderer_, width, height);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::savePng(const std::filesystem::path& file) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  if (!surface) fail("no surface for the screenshot");
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                           surface->pitch) != 0)
    fail("cannot read the screen");
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
    // The library's reason names the path again, unquoted.
    throw std::runtime_error(engine::quotedPath(file) + ": " + engine::quoted(IMG_GetError(), 400));
}

}  // namespace platform
