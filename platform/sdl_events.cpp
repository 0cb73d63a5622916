#include "platform/sdl_events.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <optional>

#include "engine/runtime.h"

namespace platform {
namespace {

std::optional<engine::Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return engine::Key::Enter;
    case SDLK_SPACE:
      return engine::Key::Space;
    case SDLK_INSERT:
      return engine::Key::Insert;
    case SDLK_ESCAPE:
      return engine::Key::Escape;
    case SDLK_c:
      return engine::Key::C;
    case SDLK_BACKSPACE:
      return engine::Key::Backspace;
    default:
      return std::nullopt;
  }
}

// Async-signal-safe: SDL's own handler only marks the quit for the next poll.
void closeOnHangUp(int) {
  ::raise(SIGTERM);
}

}  // namespace

SdlEvents::SdlEvents() {
  struct sigaction now {};
  if (::sigaction(SIGHUP, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) ||
      now.sa_handler != SIG_DFL)
    return;
  struct sigaction hangUp {};
  hangUp.sa_handler = closeOnHangUp;
  sigemptyset(&hangUp.sa_mask);
  hangUp.sa_flags = SA_RESTART;
  ::sigaction(SIGHUP, &hangUp, nullptr);
}

engine::InputFrame SdlEvents::poll(long) {
  engine::InputFrame in;
  SDL_Event event;
  auto moveTo = [&](int x, int y) {
    x_ = std::clamp(double(x), 0.0, engine::kGuiWidth - 1);
    y_ = std::clamp(double(y), 0.0, engine::kGuiHeight - 1);
  };
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        in.closeRequested = true;
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat) break;  // a held key is one press
        if (auto key = keyOf(event.key.keysym.sym)) in.pressed.push_back(*key);
        break;
      case SDL_MOUSEMOTION:
        moveTo(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        moveTo(event.button.x, event.button.y);
        in.leftPressed = true;
        held_ = true;
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        moveTo(event.button.x, event.button.y);
        held_ = false;
        break;
      default:
        break;
    }
  }
  // A press and release within one frame still counts as held for it, so
  // that a quick click reaches the handlers that test the held button.
  in.leftHeld = held_ || in.leftPressed;
  in.guiX = x_;
  in.guiY = y_;
  return in;
}

}  // namespace platform
