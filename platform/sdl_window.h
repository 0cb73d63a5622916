#pragma once

#include <filesystem>

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

// The game's window and its renderer, with the 1280 by 720 screen layer
// letterboxed into whatever size the window has, so the view and the screen
// layer scale together. `hidden` makes the window for offscreen captures.
class SdlWindow {
 public:
  // Throws std::runtime_error when no window can be made.
  explicit SdlWindow(bool hidden);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Writes what the renderer holds now (before it is presented) to a PNG;
  // throws std::runtime_error naming the file when it cannot.
  void savePng(const std::filesystem::path& file) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
