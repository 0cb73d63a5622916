/*
 * Checks the help viewer through both screens that host it. The Host table pairs a room with
 * accessors to its viewer and button colour, so the parameterised tests need no screen type. Where
 * input is needed, openAt() or press() scripts it first, and the frames() calls then play it back
 * up to the step a test wants to inspect.
 */
#include <gtest/gtest.h>

#include "frontend/obj_config.h"
#include "frontend/obj_select_fases.h"
#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

using engine::Key;
using frontend::HelpViewer;

// Both hosts run the same viewer from their own handlers.
struct Host {
  const char* room;
  HelpViewer& (*viewer)(ScreenRun&);
  int& (*helpColor)(ScreenRun&);
};

// The accessors return references into the live screen, so a later call shows the value of the
// latest step. They go through the(), which starts the game, so all input must be scripted before
// the first call.
const Host kHosts[] = {
    {"room_Config", [](ScreenRun& r) -> HelpViewer& { return r.the<frontend::ObjConfig>().viewer; },
     [](ScreenRun& r) -> int& { return r.the<frontend::ObjConfig>().helpColor; }},
    {"room_SelectFases",
     [](ScreenRun& r) -> HelpViewer& { return r.the<frontend::ObjSelectFases>().viewer; },
     [](ScreenRun& r) -> int& { return r.the<frontend::ObjSelectFases>().helpColor; }},
};

constexpr double kHelpX = 1240, kHelpY = 50;
constexpr double kPreviousX = 200, kNextX = 1000, kArrowY = 360;

class HelpViewerOn : public testing::TestWithParam<Host> {};

// Opens the viewer at frame 1 and turns to `page` with presses on the next
// arrow at frames 3, 5, ...; returns the frame of the last turn.
long openAt(ScreenRun& run, int page) {
  run.press(1, kHelpX, kHelpY);
  long frame = 1;
  // press() also scripts a release one frame later, so presses stand two frames apart. For page 3
  // they fall on frames 3 and 5, and 5 is returned.
  for (int p = 1; p < page; ++p) run.press(frame += 2, kNextX, kArrowY);
  return frame;
}

TEST_P(HelpViewerOn, EachFrameShowsForTenStepsAndThePageLoops) {
  struct Sample {
    int stepsAfterTurn, anim;
  };
  struct Case {
    int page;
    std::vector<Sample> samples;
  };
  // Each image lasts ten steps and the sequence wraps. Page 13 has five images, so step 49 shows
  // image 4 and step 50 shows 0; page 9 has 32, so step 319 shows 31 and step 320 shows 0.
  const Case cases[] = {
      {13, {{1, 0}, {9, 0}, {10, 1}, {49, 4}, {50, 0}, {59, 0}, {60, 1}, {100, 0}}},
      {9, {{1, 0}, {319, 31}, {320, 0}, {330, 1}}},
  };
  for (const Case& c : cases) {
    ScreenRun run(GetParam().room);
    const long turn = openAt(run, c.page);
    run.frames(turn);
    ASSERT_EQ(GetParam().viewer(run).numbAnim, c.page);
    // The turning frame is itself step 1, so the first sample runs no further frames.
    int done = 1;
    for (const Sample& s : c.samples) {
      run.frames(s.stepsAfterTurn - done);
      done = s.stepsAfterTurn;
      EXPECT_EQ(GetParam().viewer(run).anim, s.anim) << "page " << c.page << " step " << done;
    }
  }
}

TEST_P(HelpViewerOn, TheArrowsStopAtTheFirstAndLastPageSilently) {
  ScreenRun first(GetParam().room);
  first.press(1, kHelpX, kHelpY).press(3, kPreviousX, kArrowY);
  first.frames(3);
  EXPECT_EQ(GetParam().viewer(first).numbAnim, 1);
  // The opening press makes the one click; the press on the previous arrow adds none.
  EXPECT_EQ(first.plays("snd_Click"), 1);
  EXPECT_TRUE(first.drawn("spr_Btn_SetaD").size() >= 1u);
  for (const auto& call : first.drawn("spr_Btn_SetaE")) EXPECT_NE(call.x, 115);

  ScreenRun last(GetParam().room);
  const long turn = openAt(last, 14);
  last.press(turn + 2, kNextX, kArrowY);
  last.frames(turn + 2);
  EXPECT_EQ(GetParam().viewer(last).numbAnim, 14);
  // One click opens the viewer and thirteen turn the pages; the extra press at the end is silent.
  EXPECT_EQ(last.plays("snd_Click"), 14);
  for (const auto& call : last.drawn("spr_Btn_SetaD")) EXPECT_NE(call.x, 1165);
  ASSERT_EQ(last.drawn("spr_Anim_14").size(), 1u);
}

TEST_P(HelpViewerOn, ReopeningShowsTheLastPageFromItsFirstFrame) {
  ScreenRun run(GetParam().room);
  const long turn = openAt(run, 3);
  // Page 3 is reached on frame 5, so it closes on frame 30 and reopens on 32. By then its
  // animation had moved on, so anim 0 shows that the time started over while the page number was
  // kept.
  run.key(turn + 25, Key::Backspace).press(turn + 27, kHelpX, kHelpY);
  run.frames(turn + 25);
  EXPECT_EQ(GetParam().viewer(run).helpClicked, 0);
  EXPECT_EQ(GetParam().viewer(run).time, 0);
  run.frames(2);
  EXPECT_EQ(GetParam().viewer(run).helpClicked, 1);
  EXPECT_EQ(GetParam().viewer(run).numbAnim, 3);
  EXPECT_EQ(GetParam().viewer(run).time, 1);
  EXPECT_EQ(GetParam().viewer(run).anim, 0);
}

TEST_P(HelpViewerOn, TheHelpButtonFlashesFromRedOnTheFirstDrawing) {
  // The low byte is red, so 255 is red and 16711680 is blue. The ninth value repeats the first:
  // the cycle is eight colours long.
  const std::uint32_t expected[] = {255,     16711680, 65535,    32768, 4235519,
                                    8388736, 0,        16777215, 255};
  ScreenRun run(GetParam().room);
  EXPECT_EQ(GetParam().helpColor(run), 16777215);
  for (std::uint32_t colour : expected) {
    run.frames(1);
    const auto buttons = run.drawn("spr_Btn_Help");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].colour, colour) << "frame " << run.rt().frameNumber();
  }
}

TEST_P(HelpViewerOn, TheOpenPageLiesOverEverythingElse) {
  ScreenRun run(GetParam().room);
  run.press(1, kHelpX, kHelpY);
  run.frames(1);
  const auto& draws = run.game().lastDraws();
  // Drawings are listed in the order they are made, so the last one lies on top.
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back().sprite, "spr_Anim_01");
  EXPECT_EQ(draws.back().x, 640);
  EXPECT_EQ(draws.back().y, 360);
}

// The offset of 5 skips "room_", giving test names such as "Config"; a new host's room must start
// with that prefix too.
INSTANTIATE_TEST_SUITE_P(BothHosts, HelpViewerOn, testing::ValuesIn(kHosts),
                         [](const auto& info) { return std::string(info.param.room + 5); });

TEST(HelpViewer, OnlyTheSettingsScreenShowsPressC) {
  for (const Host& host : kHosts) {
    ScreenRun run(host.room);
    run.press(1, kHelpX, kHelpY);
    run.frames(1);
    bool pressC = false;
    for (const auto& call : run.game().lastDraws()) pressC |= call.text == "PRESS C!!!";
    EXPECT_EQ(pressC, std::string(host.room) == "room_Config") << host.room;
  }
}

}  // namespace
}  // namespace frontend_test
