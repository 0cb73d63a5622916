/*
 * Turns a string into positioned lines and numbers into text. layoutText runs the two halves in
 * order: measureLines splits at newlines, wraps each paragraph and measures the results, then
 * placeLines works out coordinates from the stored widths without needing the font. That split
 * lets measured lines be kept and placed again elsewhere.
 */
#include "engine/text_layout.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Keeps empty parts, so "a\n\nb" gives a blank middle line, and returns at least one part. The
// parts are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Greedy wrapping at spaces: a word goes on the current line while the line
// still fits, and a word wider than the width on its own stands alone.
void wrapParagraph(const FontMetrics& metrics, std::string_view font, std::string_view paragraph,
                   double width, std::vector<std::string>& out) {
  if (width <= 0 || metrics.textWidth(font, paragraph) <= width) {
    out.emplace_back(paragraph);
    return;
  }
  std::string line;
  // A flag, because an empty line can already hold a word: " ab" splits into "" and "ab", and
  // joining them restores the leading space.
  bool lineHasWord = false;
  for (std::string_view word : split(paragraph, ' ')) {
    if (!lineHasWord) {
      line = word;
      lineHasWord = true;
      continue;
    }
    // The joined line is measured whole. At 10 a character and width 50, "ab cd" fits exactly and
    // "ab cd ef" does not, so "ef" starts the next line and the space between is dropped.
    std::string candidate = line + " " + std::string(word);
    if (metrics.textWidth(font, candidate) <= width) {
      line = std::move(candidate);
    } else {
      out.push_back(std::move(line));
      line = word;
    }
  }
  // The loop pushes a line only when the next word overflows it, so the last one is still pending
  // here.
  out.push_back(std::move(line));
}

}  // namespace

std::vector<MeasuredLine> measureLines(const FontMetrics& metrics, std::string_view font,
                                       std::string_view text, double wrapWidth) {
  std::vector<MeasuredLine> lines;
  if (text.empty()) return lines;
  std::vector<std::string> texts;
  for (std::string_view paragraph : split(text, '\n'))
    wrapParagraph(metrics, font, paragraph, wrapWidth, texts);
  lines.reserve(texts.size());
  for (std::string& line : texts) {
    // Measured before the move below empties the string.
    const double width = metrics.textWidth(font, line);
    lines.push_back({std::move(line), width});
  }
  return lines;
}

std::vector<TextLine> placeLines(const std::vector<MeasuredLine>& lines, double step, double x,
                                 double y, HAlign h, VAlign v) {
  const double height = step * double(lines.size());
  double top = y;
  if (v == VAlign::Middle) top = y - height / 2;
  if (v == VAlign::Bottom) top = y - height;

  std::vector<TextLine> placed;
  placed.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double w = lines[i].width;
    TextLine line;
    // With x 200 and width 80, Left gives 200, Center 160 and Right 120.
    line.x = h == HAlign::Left ? x : h == HAlign::Center ? x - w / 2 : x - w;
    line.y = top + step * double(i);
    line.text = lines[i].text;
    placed.push_back(std::move(line));
  }
  return placed;
}

std::vector<TextLine> layoutText(const FontMetrics& metrics, std::string_view font,
                                 std::string_view text, double x, double y, HAlign h, VAlign v,
                                 double separation, double wrapWidth) {
  if (text.empty()) return {};
  const double step = separation < 0 ? metrics.lineHeight(font) : separation;
  return placeLines(measureLines(metrics, font, text, wrapWidth), step, x, y, h, v);
}

std::string formatNumber(double value) {
  char buffer[64];
  // Infinity equals its own trunc, so isfinite is what sends it to the other branch. 3.0 prints
  // "3", 2.5 "2.50" and 2.999 "3.00".
  if (std::isfinite(value) && value == std::trunc(value)) {
    // -0 prints as 0, like every other whole number without a sign.
    std::snprintf(buffer, sizeof buffer, "%.0f", value == 0 ? 0.0 : value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
  }
  return buffer;
}

}  // namespace engine
