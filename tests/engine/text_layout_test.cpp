// Laying out text: wrapping, line breaks, alignment; the lines kept from draw
// to draw; numbers as text.

#include "engine/number_text.h"
#include "engine/text_layout_cache.h"
#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

using engine::HAlign;
using engine::VAlign;

// Serves the lines of layoutText and those of the cache alike, as it needs nothing but a text
// member.
template <class Line>
std::vector<std::string> texts(const std::vector<Line>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.text);
  return out;
}

// At ten pixels a character "one two" is exactly 70 wide, so it fits at 70 and splits at 69. A
// newline at the end opens an empty last line, while an empty text gives no line at all; a width
// of -1 turns wrapping off.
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
      // Lines without a space are the lone words that may stick out, and a width of zero or less
      // sets no limit to check.
      if (line.text.find(' ') == std::string::npos || c.width <= 0) continue;
      EXPECT_LE(metrics.textWidth("", line.text), c.width) << line.text;
    }
  }
}

// A line step of 20 makes the two-line block 40 high, so Middle starts at 100 - 20 = 80 and Bottom
// at 100 - 40 = 60. With a sep of 30 the block counts as 60 high and Middle starts at 70. Each
// line is aligned by its own width: centred on 100, the one 20 wide starts at 90 and the one 40
// wide at 80.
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
    // Stops the test here on a wrong count, because the loop below indexes two lines.
    ASSERT_EQ(lines.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(lines[i].x, c.xs[i]) << int(c.h) << int(c.v) << " line " << i;
      EXPECT_EQ(lines[i].y, c.ys[i]) << int(c.h) << int(c.v) << " line " << i;
    }
  }
}

// Binary holds -0.125 exactly, halfway between two results, so that row pins the tie: it goes to
// -0.12. Negative zero loses its sign, and 1e9 is written out without an exponent.
TEST(TextLayout, NumbersAreWholeOrTwoDecimals) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},      {-0.0, "0"},       {81, "81"},        {-3, "-3"},
      {2.5, "2.50"}, {1.0 / 3, "0.33"}, {-0.125, "-0.12"}, {1e9, "1000000000"}};
  for (auto [value, text] : cases) EXPECT_EQ(engine::formatNumber(value), text) << value;
}

// Counts the measures asked of it.
class CountingMetrics : public FixedWidthMetrics {
 public:
  double textWidth(std::string_view font, std::string_view utf8) const override {
    ++measures;
    return FixedWidthMetrics::textWidth(font, utf8);
  }
  // Mutable because textWidth is const and still has to count.
  mutable int measures = 0;
};

// The rows share one cache, so their order matters: a row is unmeasured only because an earlier
// one left its lines there, or because its text is empty. The sixth row finds the font_Fonte lines
// wrapped at 70 still kept after font_Big asked for the same text and width.
TEST(TextLayoutCache, MeasuresATextOnceForEachFontAndWrapWidth) {
  struct Ask {
    const char* font;
    const char* text;
    double wrap;
    bool measured;  // whether the metrics are asked
    std::vector<std::string> lines;
  };
  const Ask asks[] = {
      {"font_Fonte", "one two three", -1, true, {"one two three"}},
      {"font_Fonte", "one two three", -1, false, {"one two three"}},
      {"font_Fonte", "one two three", 0, false, {"one two three"}},  // no wrap either
      {"font_Fonte", "one two three", 70, true, {"one two", "three"}},
      {"font_Big", "one two three", 70, true, {"one two", "three"}},
      {"font_Fonte", "one two three", 70, false, {"one two", "three"}},
      {"font_Fonte", "one two", 70, true, {"one two"}},
      {"font_Fonte", "", -1, false, {}},
  };
  CountingMetrics metrics;
  engine::TextLayoutCache cache;
  for (const Ask& ask : asks) {
    // Read anew for each row, since the width check that ends the loop body raises the count as
    // well.
    const int before = metrics.measures;
    const auto& lines = cache.lines(metrics, ask.font, ask.text, ask.wrap);
    EXPECT_EQ(texts(lines), ask.lines) << ask.font << " " << ask.text << " at " << ask.wrap;
    EXPECT_EQ(metrics.measures > before, ask.measured)
        << ask.font << " " << ask.text << " at " << ask.wrap;
    for (const auto& line : lines) EXPECT_EQ(line.width, metrics.textWidth("", line.text));
  }
}

TEST(TextLayoutCache, StartsAfreshWhenFullAndForOtherMetrics) {
  CountingMetrics metrics, others;
  engine::TextLayoutCache cache(2);
  cache.lines(metrics, "font_Fonte", "a", -1);
  cache.lines(metrics, "font_Fonte", "b", -1);
  cache.lines(metrics, "font_Fonte", "c", -1);  // past the capacity
  // Taken after the cache has overflowed, so that a higher count below can only come from
  // measuring "a" a second time.
  const int measures = metrics.measures;
  EXPECT_EQ(texts(cache.lines(metrics, "font_Fonte", "a", -1)), (std::vector<std::string>{"a"}));
  EXPECT_GT(metrics.measures, measures);

  // The text is the same under either metrics; it is the count on others that shows the lines kept
  // for metrics were not reused.
  EXPECT_EQ(texts(cache.lines(others, "font_Fonte", "a", -1)), (std::vector<std::string>{"a"}));
  EXPECT_GT(others.measures, 0);
}

TEST(NumberText, FollowsItsLabelAndNumberAsTheyChange) {
  struct Step {
    const char* label;
    const char* joint;
    double value;
    const char* text;
  };
  const Step steps[] = {
      {"Speed", " => ", 7, "Speed => 7"},
      {"Speed", " => ", 7, "Speed => 7"},
      {"Speed", " => ", 8, "Speed => 8"},
      {"Velocidade", " => ", 8, "Velocidade => 8"},
      {"Velocidade", ": ", 8, "Velocidade: 8"},
      {"Velocidade", ": ", 2.5, "Velocidade: 2.50"},
      {"Speed =", "> ", 2.5, "Speed => 2.50"},
      {"", "", -0.0, "0"},
      {"", "", 0, "0"},
      {"", "", NAN, "nan"},
      {"", "", NAN, "nan"},
      {"", "", 3, "3"},
  };
  // One object goes through all the steps, so each text is asked for with the previous one still
  // in place. "Speed =" with "> " joins to the same characters as "Speed" with " => ", so moving
  // the split must not spoil the result. NaN is unequal even to itself, yet repeating it must give
  // "nan" again, and the 3 after it must replace it.
  engine::NumberText line;
  for (const Step& s : steps)
    EXPECT_EQ(line.text(s.label, s.joint, s.value), s.text) << s.label << s.joint << s.value;
}

}  // namespace
}  // namespace enginetest
