/*
 * Checks the text and height of the lines that panelLines makes from a box's row in the league
 * tables. linesOf looks the row up by league, stage and box and joins it with labels in one
 * language, and expectLines compares the result line by line. The last test leaves the
 * hand-written samples and walks the boxes of the stages that everyStage lists.
 */
#include "devices/box_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/attribute.h"
#include "leagues/league_tables.h"
#include "tests/support/stages.h"

namespace devices {
namespace {

// Label texts indexed by the attribute's number, so the numbers in kAttributes have to lie between
// 0 and 5.
struct Labels {
  std::string text[6];
  explicit Labels(bool english) {
    for (common::Attribute a : common::kAttributes)
      text[static_cast<int>(a)] = common::labelOf(a, english);
  }
};

std::vector<PanelLine> linesOf(int league, int stage, int box, bool english = true) {
  // The temporary Labels lives until the return expression is done, long enough for panelLines to
  // read its array.
  return panelLines(leagues::boxRow(league, stage, box), Labels(english).text);
}

void expectLines(const std::vector<PanelLine>& got, const std::vector<PanelLine>& want) {
  // A wrong count returns from this helper before got is indexed by want's positions. The calling
  // test still goes on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].text, want[i].text) << "line " << i;
    EXPECT_EQ(got[i].y, want[i].y) << "line " << i;
  }
}

TEST(BoxPanel, ListsTheChangesInAttributeOrderInEitherLanguage) {
  expectLines(linesOf(3, 4, 1, true),
              {{"SPE + 1", 110}, {"LUC - 1", 150}, {"FOC + 3", 190}, {"ATR + 1", 230}});
  expectLines(linesOf(3, 4, 1, false),
              {{"VEL + 1", 110}, {"SOR - 1", 150}, {"FOC + 3", 190}, {"ATR + 1", 230}});
}

TEST(BoxPanel, SetsShowTheirValueAndBoundedChangesOnlyTheirAmount) {
  // The lines are centred on y 170 whatever their number: three stand 50 apart from 120 to 220,
  // four stand 40 apart from 110 to 230, two stand at 137 and 203, and one stands at 170.
  expectLines(linesOf(2, 5, 1), {{"SPE => 3", 120}, {"LUC => 6", 170}, {"FOC => 6", 220}});
  expectLines(linesOf(2, 10, 1), {{"SPE + 1", 120}, {"LUC + 1", 170}, {"FOC + 1", 220}});
  expectLines(linesOf(7, 9, 2), {{"LUC + 3", 137}, {"CAU - 3", 203}});
  expectLines(linesOf(4, 6, 1), {{"SPE - 3", 170}});
}

// Every panel shows what its box does, the boxes of Extreme 2 and
// Professional 5 included.
TEST(BoxPanel, ShowsWhatTheBoxDoes) {
  expectLines(linesOf(7, 2, 1), {{"ATR + 3", 170}});
  expectLines(linesOf(7, 2, 2), {{"LUC + 2", 137}, {"CAU + 1", 203}});
  expectLines(linesOf(5, 5, 1), {{"SPE - 1", 137}, {"CAU + 1", 203}});
  expectLines(linesOf(5, 5, 2), {{"SPE + 2", 137}, {"CAU + 2", 203}});
}

TEST(BoxPanel, ABoxWithoutARowShowsNoLines) {
  EXPECT_TRUE(linesOf(3, 1, 3).empty());
  EXPECT_TRUE(linesOf(1, 1, 1).empty());
}

// The panel has room for four lines.
TEST(BoxPanel, EveryRowFitsThePanel) {
  const Labels labels(true);
  for (const common::StageId& s : testsupport::everyStage()) {
    // The table and the stage are dereferenced unchecked, so each stage listed by everyStage must
    // have an entry.
    for (const BoxRow& row : leagues::leagueTable(s.league)->stage(s.stage)->boxes) {
      for (const PanelLine& line : panelLines(&row, labels.text))
        EXPECT_GT(line.y, 0) << "league " << s.league << " stage " << s.stage << " box " << row.box;
    }
  }
}

}  // namespace
}  // namespace devices
