// The box rows of the league tables, as the boxes look them up and apply them.
#include <gtest/gtest.h>

#include <set>

#include "devices/box_effects.h"
#include "leagues/league_tables.h"
#include "tests/support/stages.h"

namespace leagues {
namespace {

using common::Attribute;
using devices::applyBoxChange;
using devices::BoxRow;

struct ChangeCase {
  int league, stage, box;
  Attribute attribute;
  double before, after;
};

// What one pass through a box does to one attribute.
const ChangeCase kChanges[] = {
    // Intermediate 5: sets, whatever the value was.
    {2, 5, 1, Attribute::Speed, 8, 3},
    {2, 5, 2, Attribute::Luck, 1, 6},
    {2, 5, 7, Attribute::Focus, 10, 6},
    // Intermediate 10: bounded adds stop at 8 for speed and luck.
    {2, 10, 1, Attribute::Speed, 8, 8},
    {2, 10, 1, Attribute::Luck, 8, 8},
    {2, 10, 1, Attribute::Speed, 7, 8},
    {2, 10, 1, Attribute::Focus, 9, 10},
    // Average 4: unbounded changes leave the usual ranges.
    {3, 4, 1, Attribute::Focus, 10, 13},
    {3, 4, 2, Attribute::Focus, 2, 0},
    {3, 4, 2, Attribute::Attraction, 1, -1},
    // Semiprofessional 6: speed 5 becomes 2, but never drops below 1.
    {4, 6, 1, Attribute::Speed, 5, 2},
    {4, 6, 3, Attribute::Speed, 3, 1},
    {4, 6, 3, Attribute::Speed, 2, 1},
    {4, 6, 3, Attribute::Speed, 1, 1},
    // Professional 8 and 9, box 2: the else-value when not below the bound.
    {5, 8, 2, Attribute::Luck, 6, 10},
    {5, 9, 2, Attribute::Luck, 7, 10},
    {5, 8, 2, Attribute::Luck, 3, 7},
    // Professional 10, box 1.
    {5, 10, 1, Attribute::Attraction, 5, 8},
    {5, 10, 1, Attribute::Attraction, 8, 10},
    {5, 10, 1, Attribute::Speed, 8, 9},
    {5, 10, 1, Attribute::Focus, 2, 1},
    // Extreme 6, boxes 2 and 5: bounded subtract.
    {7, 6, 2, Attribute::Caution, 1, 1},
    {7, 6, 5, Attribute::Caution, 10, 9},
    // Extreme 9 and 10, box 2: subtract above a bound, else set.
    {7, 9, 2, Attribute::Caution, 3, 1},
    {7, 10, 2, Attribute::Caution, 4, 1},
    {7, 10, 2, Attribute::Caution, 6, 3},
    // Legendary 2.
    {8, 2, 4, Attribute::Luck, 1, 1},
    {8, 2, 1, Attribute::Speed, 9, 9},
    // An attribute the row leaves alone.
    {2, 5, 1, Attribute::Caution, 4, 4},
    {7, 4, 1, Attribute::Speed, 5, 5},
};

TEST(BoxEffects, ChangesAnAttributeByItsRow) {
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(::testing::Message()
                 << "league " << c.league << " stage " << c.stage << " box " << c.box
                 << " attribute " << static_cast<int>(c.attribute) << " from " << c.before);
    const BoxRow* row = boxRow(c.league, c.stage, c.box);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(applyBoxChange(*row, c.attribute, c.before), c.after);
  }
}

struct RepeatCase {
  int league, stage, box, passes;
  Attribute attribute;
  double before, after;
};

// A box keeps no record of whom it served: every pass applies the row again.
TEST(BoxEffects, RepeatedPassesApplyTheRowEachTime) {
  const RepeatCase cases[] = {
      {3, 4, 1, 2, Attribute::Speed, 5, 7},   // +1 twice
      {3, 4, 1, 2, Attribute::Focus, 4, 10},  // +3 twice
      {2, 5, 1, 2, Attribute::Speed, 8, 3},   // a set stays set
      {2, 10, 1, 5, Attribute::Luck, 5, 8},   // an add up to its bound
      {4, 6, 1, 3, Attribute::Speed, 9, 1},   // 9, 6, 3, then held at 1
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "league " << c.league << " stage " << c.stage);
    const BoxRow* row = boxRow(c.league, c.stage, c.box);
    ASSERT_NE(row, nullptr);
    double value = c.before;
    for (int i = 0; i < c.passes; ++i) value = applyBoxChange(*row, c.attribute, value);
    EXPECT_EQ(value, c.after);
  }
}

struct LookupCase {
  int league, stage, box;
  bool hasRow;
};

TEST(BoxEffects, FindsTheRowOfEachBox) {
  const LookupCase cases[] = {
      {2, 5, 1, true},  {2, 5, 9, true},                      // every box of the stage
      {3, 1, 1, true},  {3, 1, 2, true},   {3, 1, 3, false},  // numbered rows only
      {1, 1, 1, false}, {1, 10, 1, false},                    // the Initial league has none
      {6, 5, 1, false}, {6, 5, 2, false},                     // Advanced 5 has no rows
      {6, 10, 3, true}, {6, 10, 4, false}, {7, 6, 6, true},  {7, 6, 7, false}, {8, 2, 7, true},
      {8, 8, 5, true},  {8, 8, 6, false},  {8, 9, 1, true},  {8, 9, 2, true},  {8, 9, 3, false},
      {5, 8, 1, true},  {5, 9, 1, true},   {5, 7, 1, false},  // stages 8 and 9 share rows
      {7, 9, 2, true},  {7, 10, 2, true},  {7, 8, 1, false},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "league " << c.league << " stage " << c.stage << " box " << c.box);
    EXPECT_EQ(boxRow(c.league, c.stage, c.box) != nullptr, c.hasRow);
  }
}

TEST(BoxEffects, StagesThatShareAMazeShareItsRows) {
  EXPECT_TRUE(*boxRow(5, 8, 2) == *boxRow(5, 9, 2));
  EXPECT_TRUE(*boxRow(7, 9, 1) == *boxRow(7, 10, 1));
  EXPECT_FALSE(*boxRow(8, 9, 1) == *boxRow(8, 9, 2));
}

// A stage has numbered rows or one every-box row, never both, no two rows
// claim the same box, and every row changes something.
TEST(BoxEffects, NoBoxHasTwoRows) {
  for (const common::StageId& s : testsupport::everyStage()) {
    SCOPED_TRACE(::testing::Message() << "league " << s.league << " stage " << s.stage);
    const std::vector<BoxRow>& rows = leagueTable(s.league)->stage(s.stage)->boxes;
    std::set<int> numbers;
    for (const BoxRow& row : rows) {
      EXPECT_TRUE(numbers.insert(row.box).second) << "box " << row.box << " has two rows";
      if (row.box == BoxRow::kEveryBox) {
        EXPECT_EQ(rows.size(), 1u) << "an every-box row beside others";
      }
      bool changes = false;
      for (const devices::BoxOperation& op : row.changes) changes = changes || op.present();
      EXPECT_TRUE(changes) << "box " << row.box << " changes nothing";
    }
  }
}

}  // namespace
}  // namespace leagues
