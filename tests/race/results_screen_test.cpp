/*
 * Plays scripted races and checks what the results panel draws and which presses it answers. The
 * racer picked on frame 2 and the speeds in the Stage settle the outcome: lower colour indexes are
 * faster, so without deaths the places follow the colour index. Drawing is checked by looking for
 * calls at exact positions in the last frame. Tests that press a button after the race first run
 * it once to learn its end frame, then replay it with the extra press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/colours.h"
#include "engine/named_fields.h"
#include "race/upper_fields.h"
#include "race_harness.h"

namespace race::testing {
namespace {

struct RowPoint {
  double iconX, textX, y;
};
// Indexed by place, so entry 0 is a filler. Places 1 to 4 run down the left column and 5 to 8 down
// the right, 80 pixels apart.
const RowPoint kRows[9] = {{0, 0, 0},       {105, 185, 245}, {105, 185, 325},
                           {105, 185, 405}, {105, 185, 485}, {465, 545, 245},
                           {465, 545, 325}, {465, 545, 405}, {465, 545, 485}};

// The half scale is part of the match, so a sprite of another size at the same point does not
// count.
std::vector<engine::DrawCall> iconsAt(RaceGame& g, double x, double y) {
  std::vector<engine::DrawCall> out;
  for (const auto& d : g.draws())
    if (d.layer == engine::Layer::Gui && d.type == engine::DrawCall::Type::Sprite && d.x == x &&
        d.y == y && d.xscale == 0.5)
      out.push_back(d);
  return out;
}

// The result points into the last frame's draw list, so use it before running another frame; null
// means no text stands at that point.
const engine::DrawCall* textAt(RaceGame& g, double x, double y) {
  for (const auto& d : g.draws())
    if (d.layer == engine::Layer::Gui && d.type == engine::DrawCall::Type::Text && d.x == x &&
        d.y == y)
      return &d;
  return nullptr;
}

TEST(ResultsScreen, RowsOfEachLayout) {
  for (int racers : {2, 4, 8}) {
    Stage s;
    s.racers = racers;
    // Speeds fall from 9 to 2 over colours 1 to 8, so place p goes to colour p and the loop below
    // can use p for both.
    s.league.speed = {0, 9, 8, 7, 6, 5, 4, 3, 2};
    RaceGame g(s);
    // RED, the fastest, whose slot is at the right in the layout of eight.
    g.click(2, racers == 2 ? 957 : racers == 4 ? 904 : 1119, racers == 8 ? 335 : 390);
    g.click(3, 40, 100).start();
    g.runToRaceEnd();
    ASSERT_EQ(g.chegada().record.fim, 1);
    EXPECT_EQ(g.guiSprites("spr_Rectangle").size(), 1u);
    ASSERT_NE(textAt(g, 75, 130), nullptr);
    EXPECT_EQ(textAt(g, 75, 130)->text, "RESULTS:");
    for (int p = 1; p <= 8; ++p) {
      const auto icons = iconsAt(g, kRows[p].iconX, kRows[p].y);
      const engine::DrawCall* t = textAt(g, kRows[p].textX, kRows[p].y);
      if (p > racers) {
        EXPECT_TRUE(icons.empty()) << racers << " place " << p;
        EXPECT_EQ(t, nullptr) << racers << " place " << p;
        continue;
      }
      ASSERT_EQ(icons.size(), 1u) << racers << " place " << p;
      EXPECT_EQ(icons[0].sprite, common::colour(p).ball);
      EXPECT_EQ(icons[0].frame, 0);
      ASSERT_NE(t, nullptr);
      const std::string expected = std::string(common::colour(p).word) + " " +
                                   engine::formatNumber(g.chegada().record.time[p] / 30);
      EXPECT_EQ(t->text, expected);
      EXPECT_EQ(t->colour, 0u) << "drawing colour";
    }
    EXPECT_EQ(g.guiSprites("spr_ENG_Back").size(), 1u);
    EXPECT_EQ(g.guiSprites("spr_ENG_Next").size(), 1u);
    EXPECT_TRUE(g.guiSprites("spr_Btn_Restart").empty());
  }
}

TEST(ResultsScreen, DeadRowsOfEightAreRed) {
  Stage s;
  s.racers = 8;
  s.league.vencedor = 1;
  // WHITE is colour 8 and the only one to die, so it takes place 8, the last row of the right
  // column. Place 7 above it is an arrival and keeps the ordinary text colour.
  s.deathOf = 8;
  s.deathX = 200;
  RaceGame g(s);
  g.click(2, 1119, 555).click(3, 40, 100).start();  // BLUE, which comes second
  g.runToRaceEnd();
  ASSERT_EQ(g.chegada().record.fim, 1);
  const engine::DrawCall* dead = textAt(g, 545, 485);
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(dead->text.rfind("WHITE ", 0), 0u);
  EXPECT_EQ(dead->colour, 255u);
  EXPECT_EQ(iconsAt(g, 465, 485).at(0).frame, 0) << "ordinary icon for the dead";
  EXPECT_EQ(textAt(g, 545, 405)->colour, 0u);
  // Second place is a loss here, so Restart is offered and Next is not.
  EXPECT_EQ(g.guiSprites("spr_Btn_Restart").size(), 1u);
  EXPECT_TRUE(g.guiSprites("spr_ENG_Next").empty());
}

TEST(ResultsScreen, PlaceThatNoRacerTookDrawsNothing) {
  Stage s;
  s.racers = 4;
  s.deathOf = 2;
  s.deathX = 200;
  RaceGame g(s);
  g.click(2, 904, 390).click(3, 40, 100).start();
  g.runToRaceEnd();
  ASSERT_EQ(g.chegada().record.fim, 1);
  // Arrivals hold places 1 to 3; the death went to place 8, outside the layout.
  EXPECT_EQ(textAt(g, 185, 485), nullptr);
  EXPECT_TRUE(iconsAt(g, 105, 485).empty());
  // Row 3 is drawn, which shows that the panel is up and row 4 is blank by itself.
  EXPECT_NE(textAt(g, 185, 405), nullptr);
}

TEST(ResultsScreen, NothingBeforeTheEnd) {
  RaceGame g(Stage{});
  // The presses on frames 5 and 7 fall inside the Back and Restart boxes, but the race is still
  // running and they must do nothing.
  g.click(2, 957, 390).click(3, 40, 100).click(5, 150, 620).click(7, 425, 620).start().runTo(8);
  EXPECT_TRUE(g.guiSprites("spr_Rectangle").empty());
  EXPECT_FALSE(g.roomChangedTo("room_SelectFases"));
  EXPECT_FALSE(g.restarted());
}

// Press boxes of Back and Next, which differ by language: on the edge and
// one pixel out.
struct ButtonCase {
  const char* name;
  // 0 is Portuguese, 1 is English.
  int idioma;
  bool win;
  double x, y;
  bool leaves;
};

// Back reaches to x 253 in Portuguese and 212 in English, so a press at 230 tells the two apart,
// as y 650 does for Next. A button that is not offered takes no press: Restart after a win, Next
// after a loss.
TEST(ResultsScreen, ButtonBoxesByLanguage) {
  const ButtonCase cases[] = {
      {"back PT right edge", 0, false, 253, 600, true},
      {"back PT one right", 0, false, 254, 600, false},
      {"back EN right edge", 1, false, 212, 600, true},
      {"back EN at 230", 1, false, 230, 600, false},
      {"back PT at 230", 0, false, 230, 600, true},
      {"back left edge", 1, false, 85, 592, true},
      {"back one above", 1, false, 150, 591, false},
      {"back bottom edge", 0, false, 150, 640, true},
      {"back one below", 0, false, 150, 641, false},
      {"next PT corner", 0, true, 534, 594, true},
      {"next PT one left", 0, true, 533, 620, false},
      {"next PT bottom edge", 0, true, 700, 653, true},
      {"next EN at 650", 1, true, 700, 650, false},
      {"next PT at 650", 0, true, 700, 650, true},
      {"next EN corner", 1, true, 765, 640, true},
      {"next EN one right", 1, true, 766, 620, false},
      {"next EN one above", 1, true, 700, 592, false},
      {"restart edge", 1, false, 373, 582, true},
      {"restart one out", 1, false, 372, 620, false},
      {"restart bottom corner", 0, false, 477, 650, true},
      {"restart below", 0, false, 477, 651, false},
      {"restart after a win", 1, true, 425, 620, false},
      {"next after a loss", 0, false, 700, 620, false},
  };
  for (const ButtonCase& c : cases) {
    Stage s;
    s.league.speed = {0, 9, 8};
    RaceGame g(s, {{"idioma", static_cast<double>(c.idioma)}});
    // With speeds 9 and 8 the pick at y 390, RED, wins and the one at y 610 loses. The outcome is
    // asserted because it decides which buttons are offered.
    g.click(2, 957, c.win ? 390 : 610).click(3, 40, 100).start();
    const long end = g.runToRaceEnd();
    ASSERT_EQ(g.chegada().record.vitoria, c.win ? 1 : 0) << c.name;
    // The Restart box lies in the joystick's reach only by its left end; no matter.
    RaceGame h(s, {{"idioma", static_cast<double>(c.idioma)}});
    // Same stage, settings and seed as the first run, so the race ends on the same frame and the
    // added press meets a finished race.
    h.click(2, 957, c.win ? 390 : 610).click(3, 40, 100).click(end + 2, c.x, c.y).start();
    h.runTo(end + 2);
    const bool left = h.roomChangedTo("room_SelectFases") || h.restarted();
    EXPECT_EQ(left, c.leaves) << c.name;
  }
}

// After a win, Back and Next stand side by side at the panel's foot: drawn
// as high as each other in both languages, Next inside its press box (in
// Portuguese the box runs further down than the button need).
TEST(ResultsScreen, BackAndNextStandAsHighAsEachOther) {
  for (int idioma : {0, 1}) {
    Stage s;
    s.league.speed = {0, 9, 8};
    RaceGame g(s, {{"idioma", static_cast<double>(idioma)}});
    g.click(2, 957, 390).click(3, 40, 100).start();
    g.runToRaceEnd();
    ASSERT_EQ(g.chegada().record.vitoria, 1) << idioma;
    // Gives the screen box a sprite covers: one 100 wide with its origin at 50, drawn at x 200 and
    // scale 0.5, spans 175 to 225. A missing call or sprite yields an empty box, since the ASSERT
    // macros cannot be used in a lambda that returns a value.
    auto drawn = [&](const std::string& name) {
      const auto calls = g.guiSprites(name);
      const engine::Sprite* sprite = g.rt().sprites().find(name);
      EXPECT_EQ(calls.size(), 1u) << name;
      EXPECT_NE(sprite, nullptr) << name;
      if (calls.empty() || !sprite) return engine::Box{};
      const engine::DrawCall& d = calls.front();
      return engine::Box{d.x - sprite->xorigin * d.xscale, d.y - sprite->yorigin * d.yscale,
                         d.x + (sprite->width - sprite->xorigin) * d.xscale,
                         d.y + (sprite->height - sprite->yorigin) * d.yscale};
    };
    const auto& texts = g.chegada().texts;
    const engine::Box back = drawn(texts.btnVoltar), next = drawn(texts.btnNext);
    EXPECT_NEAR(next.bottom - next.top, back.bottom - back.top, 1) << idioma;
    EXPECT_NEAR(next.top, back.top, 2) << idioma;
    EXPECT_GE(next.left, texts.advButX1) << idioma;
    EXPECT_GE(next.top, texts.advButY1) << idioma;
    // The press box includes its last pixel, 765 in English, while a drawn box ends one past its
    // last pixel, hence the + 1.
    EXPECT_LE(next.right, texts.advButX2 + 1) << idioma;
    EXPECT_LE(next.bottom, texts.advButY2 + 1) << idioma;
  }
}

TEST(ResultsScreen, OpenPopUpKeepsPressesFromTheButtons) {
  Stage s;
  s.league.speed = {0, 9, 8};
  RaceGame probe(s);
  probe.click(2, 957, 390).click(3, 40, 100).start();
  const long end = probe.runToRaceEnd();

  RaceGame g(s);
  // The point (150, 620) lies inside the Back box in both languages, so without the pop-up this
  // press would leave the screen.
  g.click(2, 957, 390).click(3, 40, 100).click(end + 3, 150, 620).start().runTo(end + 1);
  // Opened only now, because the fixture closes its pop-up on a press and the clicks on frames 2
  // and 3 would have done so.
  engine::writeNumber(*g.rt().first("fix_League"), kLeaguePopUpOpen,
                      1);  // a pop-up opens over the results
  g.runTo(end + 3);
  EXPECT_FALSE(g.roomChangedTo("room_SelectFases"));
  EXPECT_EQ(g.guiSprites("spr_Rectangle").size(), 1u) << "the panel is still drawn";
}

}  // namespace
}  // namespace race::testing
