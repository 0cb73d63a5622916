#pragma once

#include "engine/platform_api.h"
#include "engine/sprites.h"
#include "platform/font_book.h"
#include "platform/texture_cache.h"

struct SDL_Renderer;

namespace platform {

// Draws the game's calls with SDL: the room layer through the view (offset by
// its origin and scaled to the screen layer), the screen layer as it is.
class SdlRenderer : public engine::Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, const engine::SpriteLibrary& sprites, const FontBook& fonts);

  void beginFrame(const engine::ViewRect& view) override;
  void submit(const engine::DrawCall& call) override;
  void endFrame() override;
  const engine::FontMetrics& metrics() const override { return fonts_; }
  void preload(std::string_view sprite) override;

 private:
  struct Point {
    float x, y;
  };
  Point toScreen(engine::Layer layer, double x, double y) const;
  double scaleOf(engine::Layer layer) const;
  void setColour(std::uint32_t bgr, double alpha);

  void drawSprite(const engine::DrawCall& call);
  void drawText(const engine::DrawCall& call);
  void drawCircle(const engine::DrawCall& call);
  void drawRectangle(const engine::DrawCall& call);

  SDL_Renderer* renderer_;
  const engine::SpriteLibrary& sprites_;
  const FontBook& fonts_;
  TextureCache textures_;
  engine::ViewRect view_;
};

}  // namespace platform
