#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/platform_api.h"
#include "engine/sprites.h"
#include "platform/capturing_renderer.h"
#include "platform/font_book.h"
#include "platform/sdl_renderer.h"
#include "platform/sdl_window.h"

namespace app {

// The platform pieces a game runs on: a window, its renderer, the mixer, the
// player's input and a real clock; or, headless, stand-ins that draw nothing
// (unless one frame is captured), hear nothing, follow a script and keep
// exact time.
class GamePlatform {
 public:
  GamePlatform(const GameOptions& options, const std::filesystem::path& assets,
               const engine::SpriteLibrary& sprites);
  ~GamePlatform();

  engine::Platform view() { return {*renderer_, *audio_, *events_, *clock_}; }
  // Whether the wanted screenshot was taken; the reason when it was not.
  std::optional<std::string> screenshotProblem() const;

 private:
  void makeWindow(const GameOptions& options, const engine::SpriteLibrary& sprites);
  void makeHeadless(const GameOptions& options, const engine::SpriteLibrary& sprites);

  platform::FontBook fonts_;
  std::unique_ptr<platform::SdlWindow> window_;
  std::unique_ptr<platform::SdlRenderer> sdlRenderer_;
  std::unique_ptr<platform::CapturingRenderer> capture_;
  std::unique_ptr<engine::Renderer> headlessRenderer_;
  engine::Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::AudioDevice> audio_;
  std::unique_ptr<engine::EventSource> events_;
  std::unique_ptr<engine::FrameClock> clock_;
};

}  // namespace app
