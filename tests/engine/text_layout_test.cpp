// Laying out text: wrapping, line breaks, alignment; numbers as text.

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

using engine::HAlign;
using engine::VAlign;

std::vector<std::string> texts(const std::vector<engine::TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.text);
  return out;
}

TEST(TextLayout, WrapsAtSpacesBreaksAtNewlinesAndLetsALongWordStandAlone) {
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  };
  // Ten pixels a character.
  const Case cases[] = {
      {"one two three", -1, {"one two three"}},
      {"one two three", 70, {"one two", "three"}},
      {"one two three", 69, {"one", "two", "three"}},
      {"a verylongword b", 50, {"a", "verylongword", "b"}},
      {"first\nsecond line", 60, {"first", "second", "line"}},
      {"end\n", -1, {"end", ""}},
      {"", 100, {}},
  };
  FixedWidthMetrics metrics;
  for (const Case& c : cases) {
    auto lines = engine::layoutText(metrics, "font_Fonte", c.text, 0, 0, HAlign::Left, VAlign::Top,
                                    -1, c.width);
    EXPECT_EQ(texts(lines), c.lines) << c.text << " at " << c.width;
    // Only a lone word may be wider than the wrap width.
    for (const auto& line : lines) {
      if (line.text.find(' ') == std::string::npos || c.width <= 0) continue;
      EXPECT_LE(metrics.textWidth("", line.text), c.width) << line.text;
    }
  }
}

TEST(TextLayout, AlignsEachLineAndCentresTheWholeBlockOnMiddle) {
  FixedWidthMetrics metrics;
  struct Case {
    HAlign h;
    VAlign v;
    double sep;
    std::vector<double> xs, ys;
  };
  // "ab cdef" wrapped at 40: "ab" (20 wide), "cdef" (40 wide), at x 100, y 100.
  const Case cases[] = {
      {HAlign::Left, VAlign::Top, -1, {100, 100}, {100, 120}},
      {HAlign::Center, VAlign::Middle, -1, {90, 80}, {80, 100}},
      {HAlign::Right, VAlign::Bottom, -1, {80, 60}, {60, 80}},
      {HAlign::Left, VAlign::Middle, 30, {100, 100}, {70, 100}},
  };
  for (const Case& c : cases) {
    auto lines =
        engine::layoutText(metrics, "font_Fonte", "ab cdef", 100, 100, c.h, c.v, c.sep, 40);
    ASSERT_EQ(lines.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(lines[i].x, c.xs[i]) << int(c.h) << int(c.v) << " line " << i;
      EXPECT_EQ(lines[i].y, c.ys[i]) << int(c.h) << int(c.v) << " line " << i;
    }
  }
}

TEST(TextLayout, NumbersAreWholeOrTwoDecimals) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},      {-0.0, "0"},       {81, "81"},        {-3, "-3"},
      {2.5, "2.50"}, {1.0 / 3, "0.33"}, {-0.125, "-0.12"}, {1e9, "1000000000"}};
  for (auto [value, text] : cases) EXPECT_EQ(engine::formatNumber(value), text) << value;
}

}  // namespace
}  // namespace enginetest
