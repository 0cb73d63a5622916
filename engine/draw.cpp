/*
 * Turns each drawing request into a DrawCall and passes it through emit, which stamps the current
 * layer and hands it to the runtime. Colour, alpha, font and alignment come from the shared state_
 * unless the caller gives them, so that state must be set before the call it is meant for.
 * Requests made outside the draw phases are dropped, except preload, which goes straight to the
 * renderer.
 */
#include "engine/draw.h"

#include "engine/runtime.h"

namespace engine {

void Draw::emit(DrawCall call) {
  // Outside the draw phases there is no frame to draw into.
  if (!drawing_) return;
  // The layer is set here alone, so whatever a caller put in the record is overwritten.
  call.layer = layer_;
  rt_.recordDraw(std::move(call));
}

// Takes the current alpha but a fixed white tint, so the drawing colour does not affect sprites.
void Draw::sprite(std::string_view sprite, double frame, double x, double y) {
  spriteExt(sprite, frame, x, y, 1, 1, 0, 0xFFFFFF, state_.alpha);
}

void Draw::spriteExt(std::string_view sprite, double frame, double x, double y, double xscale,
                     double yscale, double angle, std::uint32_t tint, double alpha) {
  if (!drawing_) return;
  DrawCall call;
  call.type = DrawCall::Type::Sprite;
  call.sprite = sprite;
  call.frame = frame;
  call.x = x, call.y = y;
  call.xscale = xscale, call.yscale = yscale, call.angle = angle;
  call.colour = tint;
  call.alpha = alpha;
  emit(std::move(call));
}

// Builds the record without emitting it or checking the draw phase. Font and alignment come from
// the state, colour and alpha from the arguments.
DrawCall Draw::textCall(double x, double y, std::string_view text, double sep, double w,
                        std::uint32_t colour, double alpha) {
  DrawCall call;
  call.type = DrawCall::Type::Text;
  call.x = x, call.y = y;
  call.text = text;
  call.font = state_.font;
  call.halign = state_.halign;
  call.valign = state_.valign;
  call.colour = colour;
  call.alpha = alpha;
  call.separation = sep;
  call.wrapWidth = w;
  const FontMetrics& metrics = rt_.metrics();
  // Empty text skips the layout and yields a record without lines.
  if (!text.empty()) {
    // Any negative separation means the font's own line height; 0 is passed on as given.
    const double step = sep < 0 ? metrics.lineHeight(call.font) : sep;
    call.lines = placeLines(layouts_.lines(metrics, call.font, text, w), step, x, y, call.halign,
                            call.valign);
  }
  return call;
}

void Draw::text(double x, double y, std::string_view text) {
  textExtColour(x, y, text, -1, -1, state_.colour, state_.alpha);
}

void Draw::textExt(double x, double y, std::string_view text, double separation, double wrapWidth) {
  textExtColour(x, y, text, separation, wrapWidth, state_.colour, state_.alpha);
}

void Draw::textColour(double x, double y, std::string_view text, std::uint32_t colour,
                      double alpha) {
  textExtColour(x, y, text, -1, -1, colour, alpha);
}

void Draw::textExtColour(double x, double y, std::string_view text, double separation,
                         double wrapWidth, std::uint32_t colour, double alpha) {
  // Leaving here, before emit would drop the call anyway, saves the work of breaking the text into
  // lines.
  if (!drawing_) return;
  emit(textCall(x, y, text, separation, wrapWidth, colour, alpha));
}

void Draw::circle(double x, double y, double radius, bool outline) {
  if (!drawing_) return;
  DrawCall call;
  call.type = DrawCall::Type::Circle;
  call.x = x, call.y = y;
  call.radius = radius;
  call.outline = outline;
  call.colour = state_.colour;
  call.alpha = state_.alpha;
  emit(std::move(call));
}

void Draw::rectangle(double x1, double y1, double x2, double y2, bool outline) {
  if (!drawing_) return;
  DrawCall call;
  call.type = DrawCall::Type::Rectangle;
  // The first corner goes into x and y, the second into x2 and y2, in the order given and without
  // sorting.
  call.x = x1, call.y = y1, call.x2 = x2, call.y2 = y2;
  call.outline = outline;
  call.colour = state_.colour;
  call.alpha = state_.alpha;
  emit(std::move(call));
}

// Needs no draw phase, unlike prepare, which is recorded only while a frame is being drawn.
void Draw::preload(std::string_view sprite) {
  rt_.platform_.renderer.preload(sprite);
}

void Draw::prepare(std::string_view sprite) {
  if (drawing_) rt_.recordPrepare(sprite);
}

}  // namespace engine
