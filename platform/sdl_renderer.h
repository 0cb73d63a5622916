#pragma once

#include <SDL_rect.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform_api.h"
#include "engine/sprites.h"
#include "platform/font_book.h"
#include "platform/hidden_parts.h"
#include "platform/texture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Draws the game's calls with SDL: the room layer through the view (offset by
// its origin and scaled to the screen layer), the screen layer as it is.
// A frame's calls are held until its end, so that what a later opaque picture
// hides is not drawn: pictures are blended pixel by pixel, and a software
// rasteriser pays for every one.
class SdlRenderer : public engine::Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, const engine::SpriteLibrary& sprites, const FontBook& fonts);

  void beginFrame(const engine::ViewRect& view) override;
  void submit(const engine::DrawCall& call) override;
  void endFrame() override;  // draws what shows of the frame, then presents it
  const engine::FontMetrics& metrics() const override { return fonts_; }
  void preload(std::string_view sprite) override;
  void prepare(std::string_view sprite) override;

  // Draws what shows of the frame's calls so far (the background first), to
  // be read before it is presented.
  void finishDrawing();
  // A picture prepared ahead and still loading when a frame draws it is left
  // out of that frame, so that no frame stops for it; a screenshot waits.
  void waitForPreparedPictures(bool wait) { textures_.waitForLoads(wait); }

 private:
  // A sprite call as SDL draws it.
  struct Placement {
    SDL_Texture* texture = nullptr;
    int frame = 0;
    SDL_Rect source{};
    SDL_FRect dest{};
    SDL_FPoint centre{};
    int flip = 0;
    bool exact = false;  // one screen pixel per image pixel, unturned, at whole pixels
  };
  std::optional<Placement> place(const engine::DrawCall& call);
  Piece pieceOf(const engine::DrawCall& call, const PixelRect& screen);
  std::optional<PixelRect> coverOf(const engine::DrawCall& call, const Placement& at);
  void clear(const PixelRect& part, const PixelRect& screen);
  void draw(const engine::DrawCall& call, const Piece& piece, const PixelRect& part);

  struct Point {
    float x, y;
  };
  Point toScreen(engine::Layer layer, double x, double y) const;
  double scaleOf(engine::Layer layer) const;
  void setColour(std::uint32_t bgr, double alpha);

  void drawSprite(const engine::DrawCall& call, const Piece& piece, const PixelRect& part);
  void drawText(const engine::DrawCall& call);
  void drawCircle(const engine::DrawCall& call);
  void drawRectangle(const engine::DrawCall& call);

  SDL_Renderer* renderer_;
  const engine::SpriteLibrary& sprites_;
  const FontBook& fonts_;
  TextureCache textures_;
  engine::ViewRect view_;
  std::vector<engine::DrawCall> pending_;
  bool cleared_ = false;  // the background of this frame is drawn
  // The opaque rectangle of each frame of the sprites that may hide others.
  std::map<std::pair<const engine::Sprite*, int>, PixelRect> opaqueFrames_;
};

}  // namespace platform
