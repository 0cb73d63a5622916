#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_layout.h"
#include "engine/text_layout_cache.h"

namespace engine {

enum class Layer { Room, Gui };

// Global drawing state: it survives instances, frames and rooms.
struct DrawState {
  std::string font = "font_Fonte";
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  std::uint32_t colour = 0;  // blue-green-red; black
  double alpha = 1;
};

// One drawing call as the game made it, kept for the renderer and for tests.
struct DrawCall {
  enum class Type { Sprite, Text, Circle, Rectangle } type = Type::Sprite;
  Layer layer = Layer::Room;
  std::string sprite;
  double frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
  std::uint32_t colour = 0xFFFFFF;  // sprite tint, or text / shape colour
  double alpha = 1;
  std::string text;  // texts: the string as given
  std::string font;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double separation = -1, wrapWidth = -1;  // -1: the font's own, no wrap
  std::vector<TextLine> lines;             // texts: laid out by the runtime
  double radius = 0;                       // circles
  double x2 = 0, y2 = 0;                   // rectangles
  bool outline = true;
};

class Runtime;

// The drawing calls available to handlers. Calls made in draw() land in room
// space, calls made in drawGui() in the 1280 by 720 screen layer.
class Draw {
 public:
  explicit Draw(Runtime& rt) : rt_(rt) {}

  DrawState& state() { return state_; }
  void setFont(std::string font) { state_.font = std::move(font); }
  void setHAlign(HAlign h) { state_.halign = h; }
  void setVAlign(VAlign v) { state_.valign = v; }
  void setColour(std::uint32_t c) { state_.colour = c; }
  void setAlpha(double a) { state_.alpha = a; }

  void sprite(std::string_view sprite, double frame, double x, double y);
  void spriteExt(std::string_view sprite, double frame, double x, double y, double xscale,
                 double yscale, double angle, std::uint32_t tint, double alpha);
  void text(double x, double y, std::string_view text);
  void text(double x, double y, double number) { text(x, y, formatNumber(number)); }
  void textExt(double x, double y, std::string_view text, double separation, double wrapWidth);
  // Text in its own colour and opacity (the state's colour is left alone).
  void textColour(double x, double y, std::string_view text, std::uint32_t colour, double alpha);
  void textExtColour(double x, double y, std::string_view text, double separation, double wrapWidth,
                     std::uint32_t colour, double alpha);
  void circle(double x, double y, double radius, bool outline);
  void rectangle(double x1, double y1, double x2, double y2, bool outline);

  // Loads a sprite's image now rather than at its first draw; in any phase.
  void preload(std::string_view sprite);
  // A sprite the screen may draw soon (the picture of a stage a press would
  // enter): a window loads it a share at a time, so that no frame stops long
  // for it, and keeps it while it is prepared or drawn in every frame.
  void prepare(std::string_view sprite);

 private:
  friend class Runtime;
  void emit(DrawCall call);
  DrawCall textCall(double x, double y, std::string_view text, double sep, double w,
                    std::uint32_t colour, double alpha);

  Runtime& rt_;
  DrawState state_;
  TextLayoutCache layouts_;
  Layer layer_ = Layer::Room;
  bool drawing_ = false;  // only the draw phases draw
};

}  // namespace engine
