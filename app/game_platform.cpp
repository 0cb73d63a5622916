/*
 * Picks the renderer, audio, events and clock that the runtime works through, according to the
 * headless, screenshot and script options. Either way renderer_ ends up pointing at an object that
 * another member owns, and view hands out references, so a view must not outlive this object. For
 * a screenshot, a capturing renderer is put in front of the SDL one, and screenshotProblem asks it
 * afterwards how that went.
 */
#include "app/game_platform.h"

#include <cstdlib>
#include <iostream>

#include "app/scripted_events.h"
#include "app/windowed_script.h"
#include "platform/clocks.h"
#include "platform/headless_renderer.h"
#include "platform/mixer_audio.h"
#include "platform/sdl_events.h"
#include "platform/simulated_audio.h"

namespace app {

GamePlatform::GamePlatform(const GameOptions& options, const std::filesystem::path& assets,
                           const engine::SpriteLibrary& sprites)
    : fonts_(assets / "fonts.json") {
  const std::filesystem::path sounds = assets / "sounds";
  if (options.headless) {
    makeHeadless(options, sprites);
    audio_ = std::make_unique<platform::SimulatedAudio>(sounds);
    return;
  }
  makeWindow(options, sprites);
  // A mixer that cannot be set up does not stop the game: simulated audio takes its place, so
  // audio_ is set for view.
  try {
    audio_ = std::make_unique<platform::MixerAudio>(sounds);
  } catch (const std::exception& e) {
    std::cerr << "pardelume: " << e.what() << "; playing without sound\n";
    audio_ = std::make_unique<platform::SimulatedAudio>(sounds);
  }
}

GamePlatform::~GamePlatform() = default;

void GamePlatform::makeWindow(const GameOptions& options, const engine::SpriteLibrary& sprites) {
  window_ = std::make_unique<platform::SdlWindow>(false);
  sdlRenderer_ = std::make_unique<platform::SdlRenderer>(window_->renderer(), sprites, fonts_);
  renderer_ = sdlRenderer_.get();
  if (options.screenshot) {
    sdlRenderer_->waitForPreparedPictures(true);
    capture_ = std::make_unique<platform::CapturingRenderer>(
        *window_, *sdlRenderer_, *options.screenshot, options.screenshotAt, true);
    renderer_ = capture_.get();
  }
  // A script replaces the player's input source in the window; without one, events come from SDL.
  if (options.script.empty())
    events_ = std::make_unique<platform::SdlEvents>();
  else
    events_ = std::make_unique<WindowedScript>(options.script);
  clock_ = std::make_unique<platform::RealClock>();
}

void GamePlatform::makeHeadless(const GameOptions& options, const engine::SpriteLibrary& sprites) {
  if (options.screenshot) {
    // Headless pictures are drawn by SDL's software renderer into a window
    // that no display shows.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL picks its video driver when video starts, so the variable must be set before the window
    // is made.
    window_ = std::make_unique<platform::SdlWindow>(true);
    sdlRenderer_ = std::make_unique<platform::SdlRenderer>(window_->renderer(), sprites, fonts_);
    sdlRenderer_->waitForPreparedPictures(true);
    capture_ = std::make_unique<platform::CapturingRenderer>(
        *window_, *sdlRenderer_, *options.screenshot, options.screenshotAt, false);
    renderer_ = capture_.get();
  } else {
    headlessRenderer_ = std::make_unique<platform::HeadlessRenderer>(fonts_);
    renderer_ = headlessRenderer_.get();
  }
  events_ = std::make_unique<ScriptedEvents>(options.script);
  clock_ = std::make_unique<platform::FixedClock>();
}

std::optional<std::string> GamePlatform::screenshotProblem() const {
  // No screenshot asked for counts as no problem. Otherwise an error of the capture comes first,
  // and failing that the run was too short: 10 frames with the picture wanted at 20 gives "frame
  // 20 was never drawn".
  if (!capture_ || capture_->captured()) return std::nullopt;
  if (capture_->error()) return *capture_->error();
  return "frame " + std::to_string(capture_->frameWanted()) + " was never drawn";
}

}  // namespace app
