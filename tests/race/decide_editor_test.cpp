/*
 * Drives the attribute editor of a race with scripted presses and checks what it stores, draws and
 * plays. Presses are queued by frame on a RaceGame before start(), and runTo() then advances to
 * the frame whose state is inspected. With opened() the bet falls on frame 2 and the edit press on
 * frame 3, so arrow presses begin at frame 4. The row tables supply the hit heights and drawing
 * heights that the arrow tests press and compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/named_fields.h"
#include "race_harness.h"
#include "tests/support/field_of.h"

namespace race::testing {
namespace {

// Arrow rows: (hit top, hit bottom, drawing y) by level.
struct Row {
  const char* field;
  double top, bottom, drawY;
};
// Both edges belong to the arrow, and rows leave a gap: the first ends at 107, the second starts
// at 122. Keep the order, because a test matches the n-th drawn arrow to the n-th row.
const std::vector<Row> kLevel4{{"manSpeed", 86, 107, 96},
                               {"manLucky", 122, 143, 132},
                               {"manFoco", 159, 180, 169},
                               {"manAtrat", 196, 217, 206},
                               {"manCaut", 232, 253, 242}};
// Six rows sit about 31 apart instead of about 37, so heights do not carry over between levels: y
// 140 hits manLucky at level 4 but falls between two rows here.
const std::vector<Row> kLevel5{{"manSpeed", 81, 102, 91},  {"manLucky", 113, 134, 123},
                               {"manFoco", 144, 165, 154}, {"manAtrat", 176, 197, 186},
                               {"manCaut", 207, 228, 217}, {"manInt", 239, 260, 249}};

// Points to press, not drawing positions: the arrows are drawn at 1090 and 1220.
constexpr double kLeftX = 1100, kRightX = 1210;

Stage decideStage(int level, int pool) {
  Stage s;
  s.racers = 8;
  s.league.decide = 1;
  s.league.complex = level;
  s.league.decidePoints = pool;
  s.league.vencedor = 8;
  return s;
}

// RED must exist at the current frame, since the result of first() is dereferenced directly.
double attr(RaceGame& g, const char* field) {
  return testsupport::fieldOf(*g.rt().first("obj_BolaVermelha"), field);
}

// Bet on RED at frame 2, open the editor at frame 3.
RaceGame& opened(RaceGame& g) {
  // Only queues the presses and returns the same game, so a test can chain further presses before
  // start().
  return g.click(2, 1119, 335).click(3, 880, 90);
}

TEST(DecideEditor, NothingWithoutAChosenRacer) {
  RaceGame g(decideStage(4, 20));
  g.click(2, 880, 90).start().runTo(2);
  EXPECT_EQ(g.chegada().editor.editDecide, 0);
  EXPECT_TRUE(g.guiSprites("spr_Btn_Decide").empty());
  EXPECT_TRUE(g.guiSprites("spr_Btn_SetaE").empty());
}

TEST(DecideEditor, EditPutsTheRacerAtItsWeakest) {
  for (int level : {4, 5}) {
    RaceGame g(decideStage(level, 20));
    opened(g).start().runTo(2);
    // Written between the bet and the edit press to tell a reset from an untouched value: level 5
    // must bring 3 down to 1, while level 4 has no manInt row and must leave it at 3.
    engine::writeNumber(*g.rt().first("obj_BolaVermelha"), "manInt", 3);
    g.runTo(3);
    EXPECT_EQ(g.chegada().editor.editDecide, 1);
    EXPECT_EQ(g.chegada().editor.decidePoints, 20);
    EXPECT_EQ(attr(g, "manSpeed"), 1);
    EXPECT_EQ(attr(g, "manLucky"), 1);
    EXPECT_EQ(attr(g, "manFoco"), 1);
    EXPECT_EQ(attr(g, "manAtrat"), 10);
    EXPECT_EQ(attr(g, "manCaut"), 1);
    EXPECT_EQ(attr(g, "manInt"), level == 5 ? 1 : 3) << level;
    EXPECT_EQ(g.soundsAt(3).size(), 1u);
  }
}

// Frame of each arrow after the edit press with a full pool: the refunding
// arrows sit at their bounds (grey), the costing ones are active.
TEST(DecideEditor, GreyArrowsRightAfterTheEditPress) {
  for (int level : {4, 5}) {
    RaceGame g(decideStage(level, 20));
    opened(g).start().runTo(3);
    const auto& rows = level == 4 ? kLevel4 : kLevel5;
    auto left = g.guiSprites("spr_Btn_SetaE");
    auto right = g.guiSprites("spr_Btn_SetaD");
    ASSERT_EQ(left.size(), rows.size());
    ASSERT_EQ(right.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // manAtrat runs the other way: it starts at its upper bound of 10, so its left arrow costs a
      // point (frame 0, active) and its right one refunds (frame 1, grey).
      const bool atrat = std::string(rows[r].field) == "manAtrat";
      EXPECT_EQ(left[r].y, rows[r].drawY);
      EXPECT_EQ(left[r].x, 1090);
      EXPECT_EQ(right[r].x, 1220);
      EXPECT_EQ(left[r].xscale, left[r].yscale);
      EXPECT_EQ(left[r].frame, atrat ? 0 : 1) << rows[r].field;
      EXPECT_EQ(right[r].frame, atrat ? 1 : 0) << rows[r].field;
    }
    bool poolShown = false;
    for (const auto& t : g.guiTexts()) poolShown |= t.text == "20" && t.x == 883.5 && t.y == 93.5;
    EXPECT_TRUE(poolShown);
  }
}

TEST(DecideEditor, ArrowsBeforeTheEditAreAllGrey) {
  RaceGame g(decideStage(4, 20));
  g.click(2, 1119, 335).start().runTo(2);
  // The bet alone brings up the button and the arrows, but until the edit press even the costing
  // arrows stay grey with 20 points in the pool.
  EXPECT_EQ(g.guiSprites("spr_Btn_Decide").size(), 1u);
  for (const auto& a : g.guiSprites("spr_Btn_SetaE")) EXPECT_EQ(a.frame, 1);
  for (const auto& a : g.guiSprites("spr_Btn_SetaD")) EXPECT_EQ(a.frame, 1);
}

struct ArrowCase {
  const char* name;
  int level;
  const char* field;
  double x;  // kLeftX or kRightX
  int presses;
  double expectedValue;
  int expectedPoints;
};

TEST(DecideEditor, CostsAndBounds) {
  // A step that takes effect moves the pool by one point, and a press at a bound is free. Twelve
  // presses raise speed from 1 to 9 in eight steps, so 20 becomes 12. manFoco reaches 10 after
  // nine of its 25 presses, which leaves 11.
  const ArrowCase cases[] = {
      {"speed up costs", 4, "manSpeed", kRightX, 3, 4, 17},
      {"speed stops at 9", 4, "manSpeed", kRightX, 12, 9, 12},
      {"speed never below 1", 4, "manSpeed", kLeftX, 2, 1, 20},
      {"luck never below 1", 4, "manLucky", kLeftX, 1, 1, 20},
      {"luck stops at 10", 4, "manLucky", kRightX, 15, 10, 11},
      {"attraction down costs", 4, "manAtrat", kLeftX, 4, 6, 16},
      {"attraction stops at 1", 4, "manAtrat", kLeftX, 12, 1, 11},
      {"attraction never above 10", 4, "manAtrat", kRightX, 2, 10, 20},
      {"caution up costs", 4, "manCaut", kRightX, 2, 3, 18},
      {"intelligence stops at 5", 5, "manInt", kRightX, 7, 5, 16},
      {"pool runs dry", 5, "manFoco", kRightX, 25, 10, 11},
  };
  for (const ArrowCase& c : cases) {
    RaceGame g(decideStage(c.level, 20));
    opened(g);
    const auto& rows = c.level == 4 ? kLevel4 : kLevel5;
    double y = 0;
    for (const Row& r : rows)
      if (std::string(r.field) == c.field) y = r.top;
    // Presses land on every second frame (4, 6, 8 and so on), and the run below ends two frames
    // after the last one.
    for (int i = 0; i < c.presses; ++i) g.click(4 + 2 * i, c.x, y);
    g.start().runTo(4 + 2 * c.presses);
    EXPECT_EQ(attr(g, c.field), c.expectedValue) << c.name;
    EXPECT_EQ(g.chegada().editor.decidePoints, c.expectedPoints) << c.name;
    for (int i = 0; i < c.presses; ++i) EXPECT_TRUE(g.soundsAt(4 + 2 * i).empty()) << c.name;
  }
}

TEST(DecideEditor, SpentPoolTurnsCostingArrowsGrey) {
  RaceGame g(decideStage(4, 2));
  // Heights 86 and 107 are the two edges of the speed row, so both points go to speed and the
  // press on luck finds the pool empty.
  opened(g).click(4, kRightX, 86).click(6, kRightX, 107).click(8, kRightX, 122);
  g.start().runTo(8);
  EXPECT_EQ(attr(g, "manSpeed"), 3);
  EXPECT_EQ(attr(g, "manLucky"), 1) << "nothing left to spend";
  EXPECT_EQ(g.chegada().editor.decidePoints, 0);
  auto confirm = g.guiSprites("spr_Btn_Confirm");
  ASSERT_EQ(confirm.size(), 1u);
  EXPECT_EQ(confirm[0].frame, 0);
  for (const auto& a : g.guiSprites("spr_Btn_SetaD")) EXPECT_EQ(a.frame, 1) << a.y;
  // Speed stands at 3 and can refund, so its left arrow at 96 stays active. Attraction's left
  // arrow would cost a point and is grey.
  for (const auto& a : g.guiSprites("spr_Btn_SetaE")) EXPECT_EQ(a.frame, a.y == 96 ? 0 : 1) << a.y;
}

TEST(DecideEditor, RefundingAttractionReopensThePool) {
  RaceGame g(decideStage(4, 1));
  opened(g).click(4, kLeftX, 200).click(6, kRightX, 200).start().runTo(4);
  EXPECT_EQ(attr(g, "manAtrat"), 9);
  EXPECT_EQ(g.guiSprites("spr_Btn_Confirm").size(), 1u);
  g.runTo(6);
  EXPECT_EQ(attr(g, "manAtrat"), 10);
  EXPECT_EQ(g.chegada().editor.decidePoints, 1);
  bool one = false;
  for (const auto& t : g.guiTexts()) one |= t.text == "1" && t.x == 883.5;
  EXPECT_TRUE(one);
  EXPECT_TRUE(g.guiSprites("spr_Btn_Confirm").empty());
}

TEST(DecideEditor, ConfirmOnlyWithTheWholePoolSpent) {
  RaceGame g(decideStage(4, 1));
  // The first press hits the confirm button's place with a point still left. Only after frame 6
  // spends it on speed can the press at frame 8 confirm.
  opened(g).click(4, 905, 115).click(6, kRightX, 90).click(8, 909, 119).start().runTo(4);
  EXPECT_EQ(g.chegada().editor.confirmDecide, 0);
  EXPECT_EQ(attr(g, "manSpeed"), 1) << "the edit area never resets twice";
  g.runTo(8);
  EXPECT_EQ(g.chegada().editor.confirmDecide, 1);
  EXPECT_TRUE(g.guiSprites("spr_Btn_SetaE").empty());
  auto confirm = g.guiSprites("spr_Btn_Confirm");
  ASSERT_EQ(confirm.size(), 1u);
  EXPECT_EQ(confirm[0].frame, 1);
}

TEST(DecideEditor, BetIsFixedOnceTheEditorOpens) {
  RaceGame g(decideStage(4, 20));
  opened(g).click(4, 904, 445).start().runTo(4);
  EXPECT_EQ(g.chegada().bet.manChoice, 1);
  EXPECT_EQ(g.rt().cameraTarget().kind, 14);
}

TEST(DecideEditor, GapsBetweenArrowsAndRowsDoNothing) {
  const std::pair<double, double> misses[] = {{1117, 90}, {1193, 90}, {1100, 110}, {1210, 118}};
  for (auto [x, y] : misses) {
    RaceGame g(decideStage(4, 20));
    opened(g).click(4, x, y).start().runTo(4);
    EXPECT_EQ(g.chegada().editor.decidePoints, 20) << x << "," << y;
  }
  // Costing arrows at their inner edges: attraction's left, speed's right.
  const std::pair<double, double> hits[] = {{1116, 196}, {1194, 107}};
  // Only costing arrows can prove a hit through the pool here: right after the edit press a
  // refunding arrow is at its bound and would leave 20 unchanged.
  for (auto [x, y] : hits) {
    RaceGame g(decideStage(4, 20));
    opened(g).click(4, x, y).start().runTo(4);
    EXPECT_EQ(g.chegada().editor.decidePoints, 19) << x << "," << y;
  }
}

}  // namespace
}  // namespace race::testing
