// The Advanced and Extreme leagues' draws over many seeds of the game's own
// generator: every attribute's range tier by tier, sub-tiers included, and the
// one racer whose draws differ.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/colours.h"
#include "leagues/advanced_table.h"
#include "leagues/draw_steps.h"
#include "leagues/extreme_table.h"
#include "tests/leagues/draw_ranges.h"
#include "tests/leagues/random_dice.h"

namespace leagues::testing {
namespace {

using A = Attribute;

// Seeds 1 to 600 with 8 racers each give 4800 racers per stage, from which even the narrowed rows
// must collect all their values.
constexpr int kSeeds = 600;
constexpr int kRacers = 8;
// Colour numbers start at 1, so this racer is element 0 of a build.
constexpr int kRed = 1;

// Both ends belong to the span: {6, 6} is the single value 6, and {4, 6} allows 4, 5 and 6.
struct Span {
  int lo = 0, hi = 0;
};

// Which racers a row speaks of: those of a speed span, optionally narrowed by
// one more attribute and by colour.
enum class Colours { All, RedOnly, NotRed };
// A second condition on top of the speed, for draws that hang on an attribute drawn before them,
// such as an intelligence range that depends on luck.
struct Narrow {
  A attribute;
  Span values;
};
// Rows may overlap, and a racer answers to each one it fits. In kAdv08 a racer of speed 6 and luck
// 9 falls under the first row for its focus and under the second for its caution. An attribute
// that a row leaves out is not judged by that row.
struct Row {
  Span speed;
  std::vector<std::pair<A, Span>> ranges;  // what each attribute spans there
  std::optional<Narrow> narrow = {};
  Colours colours = Colours::All;
};

// One stage's expectations. The speed span covers the whole stage, while the rows say what follows
// from each speed. Cases that leave out the last field expect intelligence to be drawn.
struct StageCase {
  const char* name;
  const LeagueTable* table;
  int fase;
  Span speed;
  std::vector<Row> rows;
  bool drawsIntelligence = true;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StageCase; failures then show the stage's name instead of its raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) {
  *os << c.name;
}

// The order is luck, focus, attraction, caution. All four arguments have one type, so a swapped
// pair still compiles and only shows up as a wrong range.
std::vector<std::pair<A, Span>> lfac(Span l, Span f, Span a, Span c) {
  return {{A::Luck, l}, {A::Focus, f}, {A::Attraction, a}, {A::Caution, c}};
}
std::vector<std::pair<A, Span>> lfaci(Span l, Span f, Span a, Span c, Span i) {
  return {{A::Luck, l}, {A::Focus, f}, {A::Attraction, a}, {A::Caution, c}, {A::Intelligence, i}};
}

// The rows of one colour group as ranges of the shared tally.
std::vector<Range> rangesOf(const std::vector<Row>& rows, Colours group) {
  std::vector<Range> out;
  for (const Row& row : rows) {
    // Rows of other groups are left out, not merged: a row for all racers is judged once, in the
    // tally that every racer enters.
    if (row.colours != group) continue;
    // Every condition must hold together. The row of speed 6..6 narrowed to luck 8..10 becomes
    // four tests, shared by its caution range and its intelligence range.
    std::vector<Test> when{atLeast(A::Speed, row.speed.lo), atMost(A::Speed, row.speed.hi)};
    if (row.narrow) {
      when.push_back(atLeast(row.narrow->attribute, row.narrow->values.lo));
      when.push_back(atMost(row.narrow->attribute, row.narrow->values.hi));
    }
    // Each attribute becomes a range of its own under the same conditions, so a row with four
    // attributes adds four entries.
    for (const auto& [attribute, span] : row.ranges)
      out.push_back({when, attribute, span.lo, span.hi});
  }
  return out;
}

class AdvExtDraws : public ::testing::TestWithParam<StageCase> {};

TEST_P(AdvExtDraws, EveryTierDrawsExactlyItsRanges) {
  const StageCase& c = GetParam();
  // Three tallies because the colour is not an attribute a range can test here: the split is made
  // by choosing which tally a racer enters. Only Ext_07 has rows for the last two; elsewhere they
  // stay empty.
  RangeTally everyone(rangesOf(c.rows, Colours::All));
  RangeTally red(rangesOf(c.rows, Colours::RedOnly));
  RangeTally others(rangesOf(c.rows, Colours::NotRed));
  // The rows use speed only as a condition, so a racer whose speed fits no row would pass them
  // unnoticed. This range judges the speed itself.
  RangeTally speed({always(A::Speed, c.speed.lo, c.speed.hi)});
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<RacerDraw> racers = drawWithSeed(*c.table, c.fase, seed);
    // Ends the test on a wrong count, before the loop below indexes the racers up to kRacers - 1.
    ASSERT_EQ(racers.size(), static_cast<std::size_t>(kRacers));
    for (int k = 1; k <= kRacers; ++k) {
      SCOPED_TRACE(common::colour(k).word);
      const RacerDraw& r = racers[k - 1];
      for (A a : {A::Speed, A::Luck, A::Focus, A::Attraction, A::Caution})
        ASSERT_TRUE(r.isSet(a)) << fieldName(a) << " not drawn";
      // Checked both ways: a stage that draws no intelligence must leave it unset, not merely at
      // some default value.
      ASSERT_EQ(r.isSet(A::Intelligence), c.drawsIntelligence);
      // Each racer enters three tallies: the speed, the rows for all, and the one for its colour
      // group.
      speed.add(r);
      everyone.add(r);
      (k == kRed ? red : others).add(r);
    }
  }
  // Asked only after the last seed, since a value may first turn up in any of the builds.
  speed.expectEveryValueMet();
  everyone.expectEveryValueMet();
  red.expectEveryValueMet();
  others.expectEveryValueMet();
}

const LeagueTable* const kAdv = &advancedTable();
const LeagueTable* const kExt = &extremeTable();

// Shared by Adv_04 and Adv_05. The two rows split speeds 5 to 8 between them, and intelligence is
// absent because neither stage draws it.
const std::vector<Row> kAdv04{
    {{5, 6},
     {{A::Luck, {4, 6}}, {A::Focus, {6, 10}}, {A::Caution, {6, 9}}, {A::Attraction, {5, 10}}}},
    {{7, 8},
     {{A::Luck, {4, 6}}, {A::Focus, {5, 8}}, {A::Caution, {5, 8}}, {A::Attraction, {5, 10}}}},
};
// Shared by Adv_08 and Adv_09. At speed 6 both caution and intelligence depend on luck, so the
// first row omits them and the next two split luck 5..10 at 7 and 8. At speeds 7 and 8 only
// intelligence depends on luck, splitting 4..6 between 5 and 6.
const std::vector<Row> kAdv08{
    {{6, 6}, {{A::Luck, {5, 10}}, {A::Focus, {6, 10}}, {A::Attraction, {5, 7}}}},
    {{6, 6}, {{A::Caution, {3, 7}}, {A::Intelligence, {2, 3}}}, Narrow{A::Luck, {8, 10}}},
    {{6, 6}, {{A::Caution, {5, 10}}, {A::Intelligence, {2, 5}}}, Narrow{A::Luck, {5, 7}}},
    {{7, 8}, lfac({4, 6}, {3, 6}, {5, 10}, {4, 8})},
    {{7, 8}, {{A::Intelligence, {3, 4}}}, Narrow{A::Luck, {4, 5}}},
    {{7, 8}, {{A::Intelligence, {1, 5}}}, Narrow{A::Luck, {6, 6}}},
};
// Shared by Ext_04 and Ext_05. The last two rows overlap: a racer of speed 8, luck 5 and caution 5
// meets both, and they agree on intelligence 3..4. At speed 7 the last row can only meet luck 5,
// the lowest value there.
const std::vector<Row> kExt04{
    {{6, 6}, lfac({6, 9}, {6, 10}, {3, 5}, {6, 8})},
    {{7, 7}, lfac({5, 8}, {5, 10}, {4, 8}, {5, 7})},
    {{8, 8}, lfac({4, 6}, {4, 8}, {5, 10}, {5, 6})},
    {{9, 9}, lfac({3, 5}, {4, 7}, {6, 10}, {4, 6})},
    {{6, 6}, {{A::Intelligence, {1, 5}}}},  // its luck and caution are never below 6
    {{9, 9}, {{A::Intelligence, {3, 4}}}},  // its luck is at most 5
    {{7, 8}, {{A::Intelligence, {3, 4}}}, Narrow{A::Caution, {5, 5}}},
    {{5, 9}, {{A::Intelligence, {3, 4}}}, Narrow{A::Luck, {3, 5}}},
};
// Shared by Ext_09 and Ext_10. Each speed fixes all five ranges by itself, so no row is narrowed.
const std::vector<Row> kExt09{
    {{5, 5}, lfaci({6, 8}, {7, 9}, {1, 8}, {3, 5}, {1, 5})},
    {{6, 6}, lfaci({5, 8}, {6, 8}, {3, 8}, {3, 6}, {1, 4})},
    {{7, 7}, lfaci({5, 7}, {5, 7}, {6, 8}, {3, 8}, {2, 5})},
};

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores. In Ext_07 the empty braces stand for no narrowing, needed to
// reach the colour field behind it: at speed 9 the racer of colour 1 spans luck 6..7 and focus
// 7..8, the others luck 6..8 and focus 8..9. Adv_10 gives intelligence one row over speeds 6 to 8,
// since there it does not vary with speed.
INSTANTIATE_TEST_SUITE_P(
    Stages, AdvExtDraws,
    ::testing::Values(
        StageCase{"Adv_01",
                  kAdv,
                  1,
                  {5, 7},
                  {{{5, 5}, lfac({5, 8}, {5, 7}, {1, 10}, {6, 9})},
                   {{6, 6}, lfac({5, 7}, {5, 6}, {1, 8}, {5, 7})},
                   {{7, 7}, lfac({4, 7}, {5, 10}, {1, 6}, {4, 6})}},
                  false},
        StageCase{"Adv_02",
                  kAdv,
                  2,
                  {5, 8},
                  {{{5, 5}, lfac({2, 7}, {7, 10}, {1, 8}, {6, 10})},
                   {{6, 6}, lfac({1, 6}, {6, 10}, {2, 8}, {6, 9})},
                   {{7, 7}, lfac({1, 5}, {5, 10}, {1, 10}, {6, 8})},
                   {{8, 8}, lfac({1, 5}, {5, 10}, {1, 10}, {6, 8})}},
                  false},
        StageCase{"Adv_03",
                  kAdv,
                  3,
                  {5, 9},
                  {{{5, 6}, lfac({4, 10}, {6, 10}, {1, 4}, {6, 10})},
                   {{7, 9}, lfac({3, 5}, {3, 6}, {6, 10}, {3, 6})}},
                  false},
        StageCase{"Adv_04", kAdv, 4, {5, 8}, kAdv04, false},
        StageCase{"Adv_05", kAdv, 5, {5, 8}, kAdv04, false},
        StageCase{"Adv_06",
                  kAdv,
                  6,
                  {5, 8},
                  {{{5, 6}, lfac({5, 7}, {4, 7}, {1, 7}, {6, 8})},
                   {{7, 8}, lfac({4, 6}, {2, 7}, {1, 10}, {5, 7})}},
                  false},
        StageCase{"Adv_07",
                  kAdv,
                  7,
                  {6, 7},
                  {{{6, 6}, lfaci({5, 6}, {4, 6}, {1, 10}, {4, 7}, {4, 5})},
                   {{7, 7}, lfaci({6, 7}, {6, 8}, {1, 5}, {5, 8}, {1, 3})}}},
        StageCase{"Adv_08", kAdv, 8, {6, 8}, kAdv08}, StageCase{"Adv_09", kAdv, 9, {6, 8}, kAdv08},
        StageCase{"Adv_10",
                  kAdv,
                  10,
                  {6, 8},
                  {{{6, 6}, lfac({4, 6}, {6, 7}, {3, 7}, {7, 8})},
                   {{7, 7}, lfac({4, 5}, {5, 6}, {5, 7}, {6, 8})},
                   {{8, 8}, lfac({3, 4}, {4, 6}, {5, 10}, {5, 7})},
                   {{6, 8}, {{A::Intelligence, {2, 5}}}}}},
        StageCase{"Ext_01",
                  kExt,
                  1,
                  {6, 9},
                  {{{6, 6},
                    {{A::Focus, {4, 7}},
                     {A::Luck, {3, 7}},
                     {A::Attraction, {3, 8}},
                     {A::Caution, {8, 10}}}},
                   {{7, 8},
                    {{A::Focus, {4, 7}},
                     {A::Luck, {3, 6}},
                     {A::Attraction, {5, 10}},
                     {A::Caution, {7, 9}}}},
                   {{9, 9},
                    {{A::Focus, {4, 7}},
                     {A::Luck, {2, 6}},
                     {A::Attraction, {6, 10}},
                     {A::Caution, {7, 8}}}},
                   {{6, 9}, {{A::Intelligence, {3, 5}}}, Narrow{A::Caution, {7, 8}}},
                   {{6, 9}, {{A::Intelligence, {1, 4}}}, Narrow{A::Caution, {9, 10}}},
                   {{9, 9}, {{A::Intelligence, {3, 5}}}}}},
        StageCase{"Ext_02",
                  kExt,
                  2,
                  {6, 8},
                  {{{6, 6},
                    {{A::Attraction, {3, 8}},
                     {A::Luck, {4, 8}},
                     {A::Focus, {6, 10}},
                     {A::Caution, {5, 10}}}},
                   {{7, 7},
                    {{A::Attraction, {3, 8}},
                     {A::Luck, {3, 8}},
                     {A::Focus, {5, 10}},
                     {A::Caution, {4, 9}}}},
                   {{8, 8},
                    {{A::Attraction, {3, 8}},
                     {A::Luck, {3, 5}},
                     {A::Focus, {7, 9}},
                     {A::Caution, {8, 10}}}},
                   {{8, 8}, {{A::Intelligence, {3, 5}}}, Narrow{A::Luck, {3, 4}}},
                   {{8, 8}, {{A::Intelligence, {1, 5}}}, Narrow{A::Luck, {5, 5}}},
                   {{6, 8}, {{A::Intelligence, {3, 5}}}, Narrow{A::Luck, {3, 4}}},
                   {{6, 8}, {{A::Intelligence, {1, 5}}}, Narrow{A::Luck, {5, 8}}}}},
        StageCase{"Ext_03",
                  kExt,
                  3,
                  {6, 9},
                  {{{6, 6}, lfaci({5, 10}, {6, 10}, {1, 4}, {7, 10}, {1, 5})},
                   {{7, 7}, lfaci({4, 10}, {5, 10}, {2, 5}, {6, 10}, {1, 5})},
                   {{8, 8}, lfaci({4, 7}, {4, 6}, {4, 6}, {5, 8}, {1, 5})},
                   {{9, 9}, lfaci({4, 6}, {4, 5}, {5, 8}, {5, 6}, {1, 5})}}},
        StageCase{"Ext_04", kExt, 4, {6, 9}, kExt04}, StageCase{"Ext_05", kExt, 5, {6, 9}, kExt04},
        StageCase{"Ext_06",
                  kExt,
                  6,
                  {6, 8},
                  {{{6, 6}, lfaci({5, 7}, {4, 7}, {1, 10}, {4, 7}, {1, 5})},
                   {{7, 7}, lfaci({5, 6}, {4, 6}, {2, 10}, {3, 7}, {1, 5})},
                   {{8, 8}, lfaci({4, 6}, {4, 5}, {3, 10}, {3, 6}, {1, 5})}}},
        StageCase{"Ext_07",
                  kExt,
                  7,
                  {6, 9},
                  {{{6, 6}, lfaci({7, 10}, {8, 10}, {1, 5}, {2, 4}, {1, 3})},
                   {{7, 7}, lfaci({7, 9}, {7, 10}, {2, 5}, {3, 4}, {1, 3})},
                   {{8, 8}, lfaci({7, 8}, {7, 9}, {2, 7}, {3, 5}, {1, 3})},
                   {{9, 9}, lfaci({6, 8}, {8, 9}, {3, 7}, {3, 6}, {1, 3}), {}, Colours::NotRed},
                   {{9, 9}, lfaci({6, 7}, {7, 8}, {4, 8}, {3, 6}, {1, 3}), {}, Colours::RedOnly}}},
        StageCase{"Ext_08",
                  kExt,
                  8,
                  {5, 7},
                  {{{5, 5}, lfaci({4, 7}, {5, 10}, {2, 5}, {6, 10}, {3, 5})},
                   {{6, 6}, lfaci({3, 7}, {4, 9}, {6, 10}, {6, 8}, {2, 4})},
                   {{7, 7}, lfaci({3, 6}, {4, 7}, {8, 10}, {5, 7}, {1, 4})}}},
        StageCase{"Ext_09", kExt, 9, {5, 7}, kExt09},
        StageCase{"Ext_10", kExt, 10, {5, 7}, kExt09}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leagues::testing
