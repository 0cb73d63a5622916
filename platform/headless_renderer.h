#pragma once

#include "engine/platform_api.h"
#include "platform/font_book.h"

namespace platform {

// Headless runs draw nothing (the runtime keeps the calls for the dump), but
// measure text with the real fonts so that wrapping matches the window.
class HeadlessRenderer : public engine::Renderer {
 public:
  explicit HeadlessRenderer(const FontBook& fonts) : fonts_(fonts) {}
  void beginFrame(const engine::ViewRect&) override {}
  void submit(const engine::DrawCall&) override {}
  void endFrame() override {}
  const engine::FontMetrics& metrics() const override { return fonts_; }

 private:
  const FontBook& fonts_;
};

}  // namespace platform
