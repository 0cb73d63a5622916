#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>

namespace tools {

// Text operations in the game's font, DejaVu Sans, through cairo's FreeType
// backend: alignment, vertical alignment of the whole block, bold, and word
// wrapping at a width.
class TextPainter {
 public:
  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  void paint(cairo_t* cr, const nlohmann::json& op) const;

 private:
  cairo_font_face_t* face(bool bold) const { return bold ? bold_ : regular_; }
  cairo_font_face_t* regular_ = nullptr;
  cairo_font_face_t* bold_ = nullptr;
  void* library_ = nullptr;              // FT_Library
  void* faces_[2] = {nullptr, nullptr};  // FT_Face, kept alive with the cairo faces
};

}  // namespace tools
