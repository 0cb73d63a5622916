#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextLine {
  std::string text;
  double x = 0, y = 0;  // top-left of the line, in the call's layer
};

// Measures text in a font, for wrapping and alignment.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual double textWidth(std::string_view font, std::string_view utf8) const = 0;
  virtual double lineHeight(std::string_view font) const = 0;
};

// One line of a text, with its width in the font it was measured in.
struct MeasuredLine {
  std::string text;
  double width = 0;
};

// Breaks `text` at "\n" and, with wrapWidth > 0, between words so that no line
// is wider than wrapWidth (a single longer word stands alone), and measures
// each line. An empty text has no lines.
std::vector<MeasuredLine> measureLines(const FontMetrics& metrics, std::string_view font,
                                       std::string_view text, double wrapWidth);

// Places measured lines `step` apart by the alignments: with middle alignment
// the whole block is centred on y.
std::vector<TextLine> placeLines(const std::vector<MeasuredLine>& lines, double step, double x,
                                 double y, HAlign h, VAlign v);

// measureLines, then placeLines; separation < 0 uses the font's line height.
std::vector<TextLine> layoutText(const FontMetrics& metrics, std::string_view font,
                                 std::string_view text, double x, double y, HAlign h, VAlign v,
                                 double separation, double wrapWidth);

// Numbers drawn as text: whole numbers without decimals, others with two.
std::string formatNumber(double value);

}  // namespace engine
