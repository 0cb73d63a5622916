/*
 * Collects a frame's draw calls and draws them through SDL, leaving out pixels that later opaque
 * sprites hide. beginFrame stores the view and empties the list, submit appends, and endFrame
 * draws what is pending, presents it and then gives textures_ its share of time. finishDrawing
 * turns the calls into pieces, asks visibleParts what still shows and draws that in the order
 * submitted. Positions outside the Gui layer depend on the view given to beginFrame.
 */
#include "platform/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/runtime.h"

namespace platform {
namespace {

constexpr int kCircleSegments = 48;
// What each frame may spend, after presenting it, on making prepared pictures
// into textures: well within a frame of 33 ms.
constexpr std::chrono::microseconds kLoadShare{4000};

// Red is in the lowest byte, so 0x0000FF is pure red. Alpha is clamped and rounded: 0.5 becomes
// 128.
SDL_Color colourOf(std::uint32_t bgr, double alpha) {
  return {Uint8(bgr & 0xFF), Uint8((bgr >> 8) & 0xFF), Uint8((bgr >> 16) & 0xFF),
          Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// The modulation stays on the texture, so it is set again before each copy rather than inherited
// from the last one.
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
  pending_.clear();
  cleared_ = false;
}

void SdlRenderer::submit(const engine::DrawCall& call) {
  pending_.push_back(call);
}

void SdlRenderer::endFrame() {
  finishDrawing();
  SDL_RenderPresent(renderer_);
  textures_.endFrame(kLoadShare);
}

void SdlRenderer::preload(std::string_view sprite) {
  if (const engine::Sprite* s = sprites_.find(sprite)) textures_.image(s->image);
}

void SdlRenderer::prepare(std::string_view sprite) {
  if (const engine::Sprite* s = sprites_.find(sprite)) textures_.prepare(s->image);
}

// cleared_ keeps a second call within one frame from wiping what the first drew; it adds just the
// calls submitted since.
void SdlRenderer::finishDrawing() {
  const PixelRect screen{0, 0, int(engine::kGuiWidth), int(engine::kGuiHeight)};
  // In a window scaled to another size, pixels of the screen layer are not
  // pixels of the window: draw everything.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  const bool exact = sx == 1 && sy == 1;
  std::vector<Piece> pieces{{screen, true, std::nullopt}};  // the background
  for (const engine::DrawCall& call : pending_)
    pieces.push_back(exact ? pieceOf(call, screen) : Piece{screen, false, std::nullopt});
  const std::vector<PixelRect> parts =
      exact ? visibleParts(pieces) : std::vector<PixelRect>(pieces.size(), screen);
  if (!cleared_) clear(parts[0], screen);
  cleared_ = true;
  // Piece 0 is the background, so the call at index i has its piece and part at i + 1.
  for (std::size_t i = 0; i < pending_.size(); ++i)
    if (!parts[i + 1].empty()) draw(pending_[i], pieces[i + 1], parts[i + 1]);
  pending_.clear();
}

void SdlRenderer::clear(const PixelRect& part, const PixelRect& screen) {
  if (part.empty()) return;
  const std::uint32_t bgr = view_.background;
  SDL_SetRenderDrawColor(renderer_, bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, 255);
  // SDL_RenderClear wipes the entire target whatever part is asked for, so a smaller part is
  // filled as a rectangle instead.
  if (part == screen) {
    SDL_RenderClear(renderer_);
    return;
  }
  const SDL_Rect rect{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &rect);
  // Blending must be back on, or the translucent shapes drawn later would come out solid.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Texts, shapes and turned sprites may touch any pixel; sprites drawn pixel
// for pixel can be cut to what shows and may hide what lies under them.
Piece SdlRenderer::pieceOf(const engine::DrawCall& call, const PixelRect& screen) {
  if (call.type != engine::DrawCall::Type::Sprite || call.angle != 0)
    return {screen, false, std::nullopt};
  const std::optional<Placement> at = place(call);
  // A sprite that cannot be placed gets empty bounds, so finishDrawing skips it.
  if (!at) return {{}, false, std::nullopt};
  const SDL_FRect& d = at->dest;
  if (at->exact) {
    const PixelRect bounds{int(d.x), int(d.y), int(d.x + d.w), int(d.y + d.h)};
    return {bounds.within(screen), true, coverOf(call, *at)};
  }
  // Filtering never reaches past the destination; a pixel of margin for rounding.
  const PixelRect bounds{int(std::floor(d.x)) - 1, int(std::floor(d.y)) - 1,
                         int(std::ceil(d.x + d.w)) + 1, int(std::ceil(d.y + d.h)) + 1};
  return {bounds.within(screen), false, std::nullopt};
}

std::optional<PixelRect> SdlRenderer::coverOf(const engine::DrawCall& call, const Placement& at) {
  // A sprite drawn at less than full alpha lets what is below show through, however opaque its
  // image is.
  if (call.alpha < 1) return std::nullopt;
  const engine::Sprite* sprite = sprites_.find(call.sprite);
  const OpaqueImage* image = textures_.opaque(sprite->image);
  if (!image) return std::nullopt;
  // The rectangle is kept per sprite and frame in image pixels, so the search runs once and its
  // result serves wherever the frame is drawn. An empty result is kept too.
  auto [it, fresh] = opaqueFrames_.try_emplace({sprite, at.frame});
  if (fresh)
    it->second = image->largestIn(
        {at.source.x, at.source.y, at.source.x + at.source.w, at.source.y + at.source.h});
  const PixelRect& r = it->second;
  if (r.empty()) return std::nullopt;
  // Moves the rectangle from image to screen: for a frame at x 64 in the image drawn at x 10, dx
  // is -54, and an opaque edge at 72 lands on 18.
  const int dx = int(at.dest.x) - at.source.x, dy = int(at.dest.y) - at.source.y;
  return PixelRect{r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
}

void SdlRenderer::draw(const engine::DrawCall& call, const Piece& piece, const PixelRect& part) {
  switch (call.type) {
    case engine::DrawCall::Type::Sprite:
      return drawSprite(call, piece, part);
    case engine::DrawCall::Type::Text:
      return drawText(call);
    case engine::DrawCall::Type::Circle:
      return drawCircle(call);
    case engine::DrawCall::Type::Rectangle:
      return drawRectangle(call);
  }
}

double SdlRenderer::scaleOf(engine::Layer layer) const {
  // The width test also avoids a division by zero. A view half as wide as the screen layer gives
  // 2, and heights use the same factor.
  if (layer == engine::Layer::Gui || view_.width <= 0) return 1;
  return engine::kGuiWidth / view_.width;
}

SdlRenderer::Point SdlRenderer::toScreen(engine::Layer layer, double x, double y) const {
  if (layer == engine::Layer::Gui) return {float(x), float(y)};
  const double s = scaleOf(layer);
  // With view_.x at 100 and a scale of 2, an x of 130 lands on 60.
  return {float((x - view_.x) * s), float((y - view_.y) * s)};
}

void SdlRenderer::setColour(std::uint32_t bgr, double alpha) {
  const SDL_Color c = colourOf(bgr, alpha);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

// Works out texture, source and destination for a sprite call. pieceOf and drawSprite both use it,
// so that the test for hidden pixels and the drawing agree on where the sprite lies.
std::optional<SdlRenderer::Placement> SdlRenderer::place(const engine::DrawCall& call) {
  const engine::Sprite* sprite = sprites_.find(call.sprite);
  if (!sprite) return std::nullopt;
  Placement at;
  at.texture = textures_.image(sprite->image);
  if (!at.texture) return std::nullopt;
  const int frames = std::max(sprite->frames, 1);
  // Wraps in both directions: with 4 frames, 5.7 gives 1 and -1 gives 3. The added frames are
  // needed because % keeps a negative sign.
  const int index = ((int(std::floor(call.frame)) % frames) + frames) % frames;
  const int columns = sprite->framesPerRow();
  at.frame = index;
  // Frames fill the image row by row: with 4 columns, frame 6 is in column 2 of row 1, counting
  // from 0.
  at.source = {index % columns * sprite->width, index / columns * sprite->height, sprite->width,
               sprite->height};

  // Scales mirror the sprite about its origin; SDL rotates clockwise.
  const double s = scaleOf(call.layer);
  const double sx = std::abs(call.xscale) * s, sy = std::abs(call.yscale) * s;
  // Mirroring moves the origin to the other side: width 10 and origin 3 give 7, so the origin
  // still lands on the call's x.
  const double ox = call.xscale < 0 ? sprite->width - sprite->xorigin : sprite->xorigin;
  const double oy = call.yscale < 0 ? sprite->height - sprite->yorigin : sprite->yorigin;
  const Point p = toScreen(call.layer, call.x, call.y);
  at.dest = {float(p.x - ox * sx), float(p.y - oy * sy), float(sprite->width * sx),
             float(sprite->height * sy)};
  at.centre = {float(ox * sx), float(oy * sy)};
  at.flip = (call.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (call.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  // Exact means that each image pixel falls on one screen pixel. Cutting and covering depend on
  // it, and so do the casts of the position to int, which lose nothing here.
  at.exact = sx == 1 && sy == 1 && at.flip == 0 && call.angle == 0 &&
             at.dest.x == std::floor(at.dest.x) && at.dest.y == std::floor(at.dest.y);
  return at;
}

void SdlRenderer::drawSprite(const engine::DrawCall& call, const Piece& piece,
                             const PixelRect& part) {
  std::optional<Placement> at = place(call);
  if (!at) return;
  // A sprite that shows in full keeps its rectangles. Otherwise both shrink together: drawn at x
  // -20, 50 wide, with [0, 30) showing, the source starts 20 further right and both are 30 wide.
  // Pieces that can be cut are neither turned nor mirrored, so a plain shift is enough.
  if (piece.cut && !(part == piece.bounds && at->dest.w == float(part.x1 - part.x0) &&
                     at->dest.h == float(part.y1 - part.y0))) {
    // Only what shows, pixel for pixel as the whole would draw it.
    at->source.x += part.x0 - int(at->dest.x);
    at->source.y += part.y0 - int(at->dest.y);
    at->source.w = part.x1 - part.x0;
    at->source.h = part.y1 - part.y0;
    at->dest = {float(part.x0), float(part.y0), float(at->source.w), float(at->source.h)};
  }
  tint(at->texture, call.colour, call.alpha);
  // The call's angle runs the other way from SDL's, hence the minus; the turn is about the scaled
  // origin, not the middle of the sprite.
  SDL_RenderCopyExF(renderer_, at->texture, &at->source, &at->dest, -call.angle, &at->centre,
                    SDL_RendererFlip(at->flip));
}

void SdlRenderer::drawText(const engine::DrawCall& call) {
  const double s = scaleOf(call.layer);
  for (const engine::TextLine& line : call.lines) {
    SDL_Texture* texture = textures_.text(call.font, line.text);
    // A line without a texture is skipped and the rest of the text is still drawn.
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
  // One point more than there are segments: the last falls on the first, which closes the outline
  // and gives the last triangle its rim[i + 1].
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
  // The filled disc is 48 triangles around the centre, 144 vertices, each carrying the colour and
  // alpha itself.
  for (int i = 0; i < kCircleSegments; ++i) {
    fan.push_back({{centre.x, centre.y}, c, {0, 0}});
    fan.push_back({rim[i], c, {0, 0}});
    fan.push_back({rim[i + 1], c, {0, 0}});
  }
  SDL_RenderGeometry(renderer_, nullptr, fan.data(), int(fan.size()), nullptr, 0);
}

void SdlRenderer::drawRectangle(const engine::DrawCall& call) {
  // Sorting the corners keeps width and height from going negative when the call gives them in the
  // other order.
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
