#include "platform/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/runtime.h"

namespace platform {
namespace {

constexpr int kCircleSegments = 48;

SDL_Color colourOf(std::uint32_t bgr, double alpha) {
  return {Uint8(bgr & 0xFF), Uint8((bgr >> 8) & 0xFF), Uint8((bgr >> 16) & 0xFF),
          Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

void tint(SDL_Texture* texture, std::uint32_t bgr, double alpha) {
  const SDL_Color c = colourOf(bgr, alpha);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const engine::SpriteLibrary& sprites,
                         const FontBook& fonts)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts), textures_(renderer, fonts) {}

void SdlRenderer::beginFrame(const engine::ViewRect& view) {
  view_ = view;
  const std::uint32_t bgr = view.background;
  SDL_SetRenderDrawColor(renderer_, bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
  SDL_RenderPresent(renderer_);
}

void SdlRenderer::preload(std::string_view sprite) {
  if (const engine::Sprite* s = sprites_.find(sprite)) textures_.image(s->image);
}

double SdlRenderer::scaleOf(engine::Layer layer) const {
  if (layer == engine::Layer::Gui || view_.width <= 0) return 1;
  return engine::kGuiWidth / view_.width;
}

SdlRenderer::Point SdlRenderer::toScreen(engine::Layer layer, double x, double y) const {
  if (layer == engine::Layer::Gui) return {float(x), float(y)};
  const double s = scaleOf(layer);
  return {float((x - view_.x) * s), float((y - view_.y) * s)};
}

void SdlRenderer::setColour(std::uint32_t bgr, double alpha) {
  const SDL_Color c = colourOf(bgr, alpha);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlRenderer::submit(const engine::DrawCall& call) {
  switch (call.type) {
    case engine::DrawCall::Type::Sprite:
      return drawSprite(call);
    case engine::DrawCall::Type::Text:
      return drawText(call);
    case engine::DrawCall::Type::Circle:
      return drawCircle(call);
    case engine::DrawCall::Type::Rectangle:
      return drawRectangle(call);
  }
}

void SdlRenderer::drawSprite(const engine::DrawCall& call) {
  const engine::Sprite* sprite = sprites_.find(call.sprite);
  if (!sprite) return;
  SDL_Texture* texture = textures_.image(sprite->image);
  if (!texture) return;
  const int frames = std::max(sprite->frames, 1);
  const int index = ((int(std::floor(call.frame)) % frames) + frames) % frames;
  const SDL_Rect source{index * sprite->width, 0, sprite->width, sprite->height};

  // Scales mirror the sprite about its origin; SDL rotates clockwise.
  const double s = scaleOf(call.layer);
  const double sx = std::abs(call.xscale) * s, sy = std::abs(call.yscale) * s;
  const double ox = call.xscale < 0 ? sprite->width - sprite->xorigin : sprite->xorigin;
  const double oy = call.yscale < 0 ? sprite->height - sprite->yorigin : sprite->yorigin;
  const Point at = toScreen(call.layer, call.x, call.y);
  const SDL_FRect dest{float(at.x - ox * sx), float(at.y - oy * sy), float(sprite->width * sx),
                       float(sprite->height * sy)};
  const SDL_FPoint centre{float(ox * sx), float(oy * sy)};
  const int flip =
      (call.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (call.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  tint(texture, call.colour, call.alpha);
  SDL_RenderCopyExF(renderer_, texture, &source, &dest, -call.angle, &centre,
                    SDL_RendererFlip(flip));
}

void SdlRenderer::drawText(const engine::DrawCall& call) {
  const double s = scaleOf(call.layer);
  for (const engine::TextLine& line : call.lines) {
    SDL_Texture* texture = textures_.text(call.font, line.text);
    if (!texture) continue;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const Point at = toScreen(call.layer, line.x, line.y);
    const SDL_FRect dest{at.x, at.y, float(width * s), float(height * s)};
    tint(texture, call.colour, call.alpha);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
  }
}

void SdlRenderer::drawCircle(const engine::DrawCall& call) {
  const Point centre = toScreen(call.layer, call.x, call.y);
  const float radius = float(call.radius * scaleOf(call.layer));
  std::vector<SDL_FPoint> rim;
  for (int i = 0; i <= kCircleSegments; ++i) {
    const double a = 2 * M_PI * i / kCircleSegments;
    rim.push_back({centre.x + radius * float(std::cos(a)), centre.y + radius * float(std::sin(a))});
  }
  if (call.outline) {
    setColour(call.colour, call.alpha);
    SDL_RenderDrawLinesF(renderer_, rim.data(), int(rim.size()));
    return;
  }
  const SDL_Color c = colourOf(call.colour, call.alpha);
  std::vector<SDL_Vertex> fan;
  for (int i = 0; i < kCircleSegments; ++i) {
    fan.push_back({{centre.x, centre.y}, c, {0, 0}});
    fan.push_back({rim[i], c, {0, 0}});
    fan.push_back({rim[i + 1], c, {0, 0}});
  }
  SDL_RenderGeometry(renderer_, nullptr, fan.data(), int(fan.size()), nullptr, 0);
}

void SdlRenderer::drawRectangle(const engine::DrawCall& call) {
  const Point a = toScreen(call.layer, std::min(call.x, call.x2), std::min(call.y, call.y2));
  const Point b = toScreen(call.layer, std::max(call.x, call.x2), std::max(call.y, call.y2));
  const SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
  setColour(call.colour, call.alpha);
  if (call.outline)
    SDL_RenderDrawRectF(renderer_, &rect);
  else
    SDL_RenderFillRectF(renderer_, &rect);
}

}  // namespace platform
