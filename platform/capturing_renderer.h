/*
 * Stands in front of another renderer, counting frames and passing on those that are to be drawn.
 * beginFrame() advances the count, so the submit() and endFrame() calls after it belong to that
 * frame. When the wanted frame ends, it is saved before being presented, and the outcome is kept
 * for captured() and error().
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform_api.h"
#include "platform/sdl_renderer.h"
#include "platform/sdl_window.h"

namespace platform {

// Saves one frame as a PNG. In a window every frame is drawn; headless only
// the captured frame is, so long runs stay cheap.
class CapturingRenderer : public engine::Renderer {
 public:
  CapturingRenderer(SdlWindow& window, SdlRenderer& inner, std::filesystem::path file, long frame,
                    bool drawEveryFrame)
      : window_(window),
        inner_(inner),
        file_(std::move(file)),
        frame_(frame),
        everyFrame_(drawEveryFrame) {}

  void beginFrame(const engine::ViewRect& view) override;
  void submit(const engine::DrawCall& call) override;
  void endFrame() override;
  const engine::FontMetrics& metrics() const override { return inner_.metrics(); }
  void preload(std::string_view sprite) override { inner_.preload(sprite); }
  void prepare(std::string_view sprite) override { inner_.prepare(sprite); }

  // False with no error means that the wanted frame has not ended yet.
  bool captured() const { return captured_; }
  const std::optional<std::string>& error() const { return error_; }
  long frameWanted() const { return frame_; }

 private:
  // The count rises before this is asked, so the first frame is 1.
  bool drawing() const { return everyFrame_ || count_ == frame_; }

  // Held by reference: window and renderer must outlive this object.
  SdlWindow& window_;
  SdlRenderer& inner_;
  std::filesystem::path file_;
  long frame_;
  bool everyFrame_;
  long count_ = 0;
  bool captured_ = false;
  std::optional<std::string> error_;
};

}  // namespace platform
