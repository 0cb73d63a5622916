#include "platform/capturing_renderer.h"

#include <stdexcept>

namespace platform {

void CapturingRenderer::beginFrame(const engine::ViewRect& view) {
  ++count_;
  if (drawing()) inner_.beginFrame(view);
}

void CapturingRenderer::submit(const engine::DrawCall& call) {
  if (drawing()) inner_.submit(call);
}

void CapturingRenderer::endFrame() {
  if (!drawing()) return;
  // The picture must be read before it is presented: afterwards the back
  // buffer holds nothing defined.
  if (count_ == frame_) {
    inner_.finishDrawing();
    try {
      window_.savePng(file_);
      captured_ = true;
    } catch (const std::exception& e) {
      error_ = e.what();
    }
  }
  inner_.endFrame();
}

}  // namespace platform
