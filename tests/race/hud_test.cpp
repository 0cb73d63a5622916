/*
 * Checks what the head-up display draws: racer slots, the panel of the chosen racer, stage title,
 * goal label, clock and debug line. Each test sets up a Stage, runs a RaceGame to a given frame
 * and picks that frame's texts and sprites by position or sprite name. The x of a text tells slot
 * columns from the chosen panel, whose lines stand at 1115. A test that needs a chosen racer
 * presses a slot on frame 2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/colours.h"
#include "race_harness.h"

namespace race::testing {
namespace {

std::vector<engine::DrawCall> textsAtX(RaceGame& g, double x) {
  std::vector<engine::DrawCall> out;
  // Keeps the drawing order, which callers rely on when they compare line by line. The x must
  // match exactly.
  for (const auto& t : g.guiTexts())
    if (t.x == x) out.push_back(t);
  return out;
}

struct LinesCase {
  int racers, level;
  std::vector<double> offsets;  // empty: no slot lines
};

// Slot lines of RED (the first slot of every layout).
TEST(HeadUpDisplay, SlotLinesByLayoutAndLevel) {
  // Offsets count from the height of RED's ball: with eight racers at level 2 the lines stand at
  // 335 - 27 = 308, 335 and 362.
  const LinesCase cases[] = {
      {2, 1, {-35, 35}},
      {2, 2, {}},
      {2, 5, {}},
      {4, 1, {-35, 35}},
      {4, 2, {-55, 0, 55}},
      {4, 3, {-66, -22, 22, 66}},
      {4, 4, {-74, -38, 0, 38, 74}},
      {4, 5, {}},
      {8, 1, {-19, 19}},
      {8, 2, {-27, 0, 27}},
      {8, 3, {-33, -11, 11, 33}},
      {8, 4, {-37, -19, 0, 19, 37}},
      {8, 5, {-40, -24, -8, 8, 24, 40}},
  };
  const char* labels[] = {"SPE", "LUC", "FOC", "ATR", "CAU", "INT"};
  for (const LinesCase& c : cases) {
    Stage s;
    s.racers = c.racers;
    s.league.complex = c.level;
    RaceGame g(s);
    g.start().runTo(1);
    const double textX = c.racers == 2 ? 1065 : c.racers == 4 ? 958 : 1173;
    const double ballY = c.racers == 8 ? 335 : 390;
    std::vector<engine::DrawCall> red;
    // Slots below RED share its text column, so only lines close to its ball are kept. The window
    // must exceed the widest offset (74 with four racers, 40 with eight) and stop short of the
    // next slot's lines.
    for (const auto& t : textsAtX(g, textX))
      if (std::abs(t.y - ballY) <= (c.racers == 4 ? 80 : 45)) red.push_back(t);
    ASSERT_EQ(red.size(), c.offsets.size()) << c.racers << "/" << c.level;
    for (std::size_t i = 0; i < red.size(); ++i) {
      EXPECT_EQ(red[i].y, ballY + c.offsets[i]);
      // rfind with position 0 tests for a prefix, so only the label and arrow are compared and the
      // value is left open.
      EXPECT_EQ(red[i].text.rfind(std::string(labels[i]) + " => ", 0), 0u) << red[i].text;
    }
    const char* back = c.racers == 2   ? "spr_HUD_2Men"
                       : c.racers == 4 ? "spr_HUD_4Men"
                                       : "spr_HUD_8Men";
    EXPECT_EQ(g.guiSprites(back).size(), 1u);
  }
}

TEST(HeadUpDisplay, ValuesShowAsWholeNumbersInTheLanguage) {
  Stage s;
  s.racers = 2;
  // Indexed by colour number with entry 0 unused: 7 belongs to RED and 3 to BLUE.
  s.league.speed = {0, 7, 3};
  RaceGame pt(s, {{"idioma", 0}});
  pt.start().runTo(1);
  std::vector<std::string> texts;
  for (const auto& t : textsAtX(pt, 1065)) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"VEL => 7", "SOR => 0", "VEL => 3", "SOR => 0"}));
}

TEST(HeadUpDisplay, BlackSlotLinesAreWhiteButNotInTheChosenPanel) {
  Stage s;
  s.racers = 8;
  RaceGame g(s);
  g.click(2, 904, 665).start().runTo(2);  // bet on BLACK
  for (const auto& t : textsAtX(g, 958)) {
    // BLACK's ball is at 665 and its two lines at 646 and 684, so 600 separates them from the
    // slots above.
    const std::uint32_t expected = t.y > 600 ? 16777215u : 0u;  // BLACK's slot is the lowest
    EXPECT_EQ(t.colour, expected) << t.text;
  }
  const auto chosen = textsAtX(g, 1115);
  ASSERT_EQ(chosen.size(), 2u);
  for (const auto& t : chosen) EXPECT_EQ(t.colour, 0u);
  // A chosen racer's ball is drawn twice, first in its slot and then in the panel, so index 1 is
  // the panel.
  auto ball = g.guiSprites("spr_BolaPreta");
  ASSERT_EQ(ball.size(), 2u);
  EXPECT_EQ(ball[1].x, 957);
  EXPECT_EQ(ball[1].y, 170);
}

struct PanelCase {
  int level;
  std::vector<double> ys;
};

TEST(HeadUpDisplay, ChosenPanelLinesByLevel) {
  // Heights are listed because the spacing is not even at every level: level 3 steps by 44, 44 and
  // 34.
  const PanelCase cases[] = {{1, {133, 207}},
                             {2, {115, 170, 225}},
                             {3, {104, 148, 192, 226}},
                             {4, {96, 132, 169, 206, 242}},
                             {5, {91, 123, 154, 186, 217, 249}}};
  for (const PanelCase& c : cases) {
    for (int racers : {2, 4, 8}) {
      Stage s;
      s.racers = racers;
      s.league.complex = c.level;
      RaceGame g(s);
      // Slot positions depend on the layout, but the panel must not. Its lines also appear where
      // the slots have none, as with two racers at level 5.
      g.click(2, racers == 2 ? 957 : 904, racers == 8 ? 335 : 390).start().runTo(2);
      std::vector<double> ys;
      for (const auto& t : textsAtX(g, 1115)) ys.push_back(t.y);
      EXPECT_EQ(ys, c.ys) << "level " << c.level << " racers " << racers;
    }
  }
}

TEST(HeadUpDisplay, DeadRacersShowTheirSecondFrameInTheLayoutOfEight) {
  Stage s;
  s.racers = 8;
  s.deathOf = 3;
  s.deathX = 200;
  RaceGame g(s);
  g.click(2, 1119, 445).click(3, 40, 100).start().runTo(60);  // bet on YELLOW, which dies
  // Makes sure that the death has happened by frame 60; otherwise the frame checks below would say
  // nothing about dead racers.
  ASSERT_EQ(g.chegada().record.statYEL, 1);
  auto yellow = g.guiSprites("spr_BolaAmarela");
  ASSERT_EQ(yellow.size(), 2u);
  EXPECT_EQ(yellow[0].frame, 1) << "slot";
  EXPECT_EQ(yellow[1].frame, 1) << "chosen panel";
  for (const auto& b : g.guiSprites("spr_BolaVermelha")) EXPECT_EQ(b.frame, 0);
}

TEST(HeadUpDisplay, SlotBallsOfTwoAndFourKeepTheirFirstFrame) {
  Stage s;
  s.racers = 4;
  s.deathOf = 2;
  s.deathX = 200;
  RaceGame g(s);
  g.click(2, 1119, 390).click(3, 40, 100).start().runTo(60);
  auto blue = g.guiSprites("spr_BolaAzul");
  ASSERT_EQ(blue.size(), 2u);
  EXPECT_EQ(blue[0].frame, 0);
  EXPECT_EQ(blue[0].xscale, 0.5);
  // BLUE is dead in both places, but with four racers only the panel shows it; the slot ball stays
  // on frame 0.
  EXPECT_EQ(blue[1].frame, 1) << "the chosen panel shows the death";
}

struct TitleCase {
  int choice, idioma, fase;
  const char* title;
  int frame;
  double x;
};

TEST(HeadUpDisplay, StageTitleAndNumber) {
  const TitleCase cases[] = {
      {1, 0, 1, "spr_Txt_Inicial", 3, 143},
      {1, 1, 2, "spr_Txt_Initial", 3, 138},
      {2, 0, 3, "spr_Txt_Intermediaria", 4, 302},
      {2, 1, 4, "spr_Txt_Intermediate", 1, 288},
      {3, 0, 5, "spr_Txt_Media", 4, 151},
      {3, 1, 6, "spr_Txt_Average", 3, 203},
      {4, 0, 7, "spr_Txt_Semiprofissional", 2, 369},
      {4, 1, 8, "spr_Txt_Semi", 2, 390},
      {5, 0, 9, "spr_Txt_Profissional", 1, 278},
      {5, 1, 10, "spr_Txt_Professional", 1, 291},
      {6, 0, 1, "spr_Txt_Avancada", 2, 238},
      {6, 1, 2, "spr_Txt_Advanced", 2, 237},
      {7, 0, 3, "spr_Txt_Extrema", 3, 200},
      {7, 1, 4, "spr_Txt_Extreme", 3, 197},
      {8, 0, 10, "spr_Txt_Lendaria", 2, 196},
      {8, 1, 10, "spr_Txt_Legendary", 0, 235},
  };
  for (const TitleCase& c : cases) {
    Stage s;
    s.league.choice = c.choice;
    // The league comes from the Stage, while the stage number and language come from the file.
    RaceGame g(s,
               {{"idioma", static_cast<double>(c.idioma)}, {"fase", static_cast<double>(c.fase)}});
    g.start().runTo(1);
    auto title = g.guiSprites(c.title);
    ASSERT_EQ(title.size(), 1u) << c.title;
    EXPECT_EQ(title[0].x, 15);
    EXPECT_EQ(title[0].y, 45);
    char number[8];
    // Two digits with a leading zero: stage 1 looks for spr_01 and stage 10 for spr_10.
    std::snprintf(number, sizeof number, "spr_%02d", c.fase);
    auto n = g.guiSprites(number);
    ASSERT_EQ(n.size(), 1u) << c.title;
    EXPECT_EQ(n[0].frame, c.frame) << c.title;
    EXPECT_EQ(n[0].x, c.x) << c.title;
  }
}

TEST(HeadUpDisplay, GoalLabelKeepsTheCopyTakenAtTheFirstPress) {
  Stage s;
  s.racers = 8;
  s.league.vencedor = 8;
  s.deathOf = 1;
  s.deathX = 200;
  RaceGame g(s, {{"idioma", 0}});
  g.click(2, 904, 665).click(3, 40, 100).start().runTo(1);
  EXPECT_EQ(g.guiSprites("spr_BRA_Last").size(), 1u);
  g.runTo(60);
  // RED's death lowers the winning place from 8 to 7, yet the label must still say last, so it
  // cannot be drawn from the live value.
  ASSERT_EQ(g.chegada().rules.vencedor, 7);
  auto label = g.guiSprites("spr_BRA_Last");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].x, 457);
  EXPECT_EQ(label[0].colour, static_cast<std::uint32_t>(g.chegada().hud.obj));
}

TEST(HeadUpDisplay, ClockAndDebugLine) {
  RaceGame g(Stage{}, {{"rank", -70}});
  // Insert toggles the debug line: on at frame 2, off again at frame 4.
  g.key(2, engine::Key::Insert).key(4, engine::Key::Insert).start().runTo(2);
  bool clock = false, debug = false;
  for (const auto& t : g.guiTexts()) {
    clock |= t.x == 1200 && t.y == 30 && t.text == "0";
    // The last number is the rank from the file, -70.
    debug |= t.x == 100 && t.y == 100 && t.text == "30 33333.33 -70";
  }
  EXPECT_TRUE(clock);
  EXPECT_TRUE(debug);
  EXPECT_EQ(g.chegada().hud.showFPS, 1);
  g.runTo(4);
  for (const auto& t : g.guiTexts()) EXPECT_FALSE(t.x == 100 && t.y == 100);
  EXPECT_EQ(g.chegada().hud.showFPS, 0);
}

}  // namespace
}  // namespace race::testing
