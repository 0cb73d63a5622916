/*
 * Runs the stage selection room step by step under scripted input and checks what it draws, plays
 * and writes to the progress store. A ScreenRun starts from ini text, presses and keys are queued
 * by step number, and frames() then advances the game until those steps come up. Eight leagues
 * fill three pages of up to three columns, and a stage is open while (league - 1) * 10 + stage is
 * at most currentFase, so 81 opens all eighty. Checks on drawing read the last frame run, so the
 * number of frames before them matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ini_store.h"
#include "frontend/maze_thumbnails.h"
#include "frontend/obj_select_fases.h"
#include "tests/frontend/screen_run.h"
#include "tests/support/case_name.h"
#include "tests/support/stages.h"

namespace frontend_test {
namespace {

using engine::Key;
using frontend::ObjSelectFases;

// Press points inside the boxes of each column (1 to 3).
constexpr double kPanelX[] = {0, 220, 640, 1060};
// The arrows sit 150 to either side of the panel's centre, as in 220 - 150 = 70 and 220 + 150 =
// 370. Index 0 is a filler so that column numbers index the arrays directly.
constexpr double kPreviousStageX[] = {0, 70, 490, 910};
constexpr double kNextStageX[] = {0, 370, 790, 1210};
constexpr double kPanelY = 360, kArrowY = 360;
constexpr double kPreviousPageX = 570, kNextPageX = 710, kPageArrowY = 680;

// Gives the left edge of each locked panel in drawing order: 120, 540 and 960 stand for columns 1,
// 2 and 3, so {540, 960} means that only the first column is open.
std::vector<double> blockedAt(ScreenRun& run) {
  std::vector<double> xs;
  for (const auto& call : run.drawn("spr_Blocked")) xs.push_back(call.x);
  return xs;
}

// Titles of every width stand centred over their columns.
TEST(SelectFases, LeagueTitlesAreCentredOnTheirColumns) {
  ScreenRun run("room_SelectFases");
  run.frames(1);
  const char* titles[] = {"spr_Txt_Initial", "spr_Txt_Intermediate", "spr_Txt_Average"};
  for (int column = 1; column <= 3; ++column) {
    const auto calls = run.drawn(titles[column - 1]);
    // Must stop the test on a mismatch, since calls[0] is read below.
    ASSERT_EQ(calls.size(), 1u) << titles[column - 1];
    const engine::Sprite* sprite = run.game().runtime().sprites().find(titles[column - 1]);
    ASSERT_NE(sprite, nullptr);
    // The draw position is the sprite's origin, so it is turned into a left edge before half the
    // width is added. This keeps the check valid for titles of different widths and origins.
    EXPECT_EQ(calls[0].x - sprite->xorigin + sprite->width / 2.0, kPanelX[column]);
    EXPECT_EQ(calls[0].y, 120);
  }
}

// The press on column 2 is queued for step 2, so the first frame still shows the untouched screen.
// Intermediate 1 is stage 11 overall and the frontier is 1, so the press selects, clicks and saves
// but the room stays the same.
TEST(SelectFases, FirstVisitShowsPageOneWithOnlyInitialStageOneOpen) {
  ScreenRun run("room_SelectFases");
  run.press(2, kPanelX[2], kPanelY);
  run.frames(1);
  const ObjSelectFases& screen = run.the<ObjSelectFases>();
  EXPECT_EQ(screen.choice, 1);
  EXPECT_EQ(run.drawn("spr_Page")[0].frame, 0);
  EXPECT_EQ(run.drawn("spr_Cursor")[0].x, 213);
  EXPECT_EQ(blockedAt(run), (std::vector<double>{540, 960}));
  run.frames(1);
  EXPECT_EQ(run.room(), "room_SelectFases");
  EXPECT_EQ(run.plays("snd_Click"), 1);
  EXPECT_EQ(run.the<ObjSelectFases>().choice, 2);
  EXPECT_EQ(run.drawn("spr_Cursor")[0].x, 640);
  EXPECT_EQ(run.ini("choice"), 2);
  EXPECT_EQ(run.ini("fase"), 1);
  EXPECT_EQ(run.ini("currentFase"), 1);
  EXPECT_FALSE(run.iniHas("rank"));  // the entry save leaves the score alone
}

struct PagePress {
  const char* name;
  // League selected at the start, which also decides the page the screen opens at: 1 to 3, 4 to 6,
  // or 7 and 8.
  int choice;
  double x;
  // Moving on selects the first league of the next page (2 becomes 4), moving back the last league
  // of the previous one (5 becomes 3). At either end nothing moves and no click is heard.
  int choiceAfter, clicks;
};

class SelectFasesPageArrow : public testing::TestWithParam<PagePress> {};

TEST_P(SelectFasesPageArrow, MovesOnePageOrNothing) {
  const PagePress& c = GetParam();
  ScreenRun run("room_SelectFases", "choice=" + std::to_string(c.choice) + "\n");
  run.press(1, c.x, kPageArrowY);
  run.frames(1);
  EXPECT_EQ(run.the<ObjSelectFases>().choice, c.choiceAfter);
  EXPECT_EQ(run.plays("snd_Click"), c.clicks);
  // Sprite frames count from 0 and pages from 1: league 4 is on page 2, which is frame 1.
  EXPECT_EQ(run.drawn("spr_Page")[0].frame, frontend::pageOf(c.choiceAfter) - 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, SelectFasesPageArrow,
                         testing::Values(PagePress{"BackFromPageOneStays", 1, kPreviousPageX, 1, 0},
                                         PagePress{"OnFromPageOne", 2, kNextPageX, 4, 1},
                                         PagePress{"BackFromPageTwo", 5, kPreviousPageX, 3, 1},
                                         PagePress{"OnFromPageTwo", 4, kNextPageX, 7, 1},
                                         PagePress{"BackFromPageThree", 8, kPreviousPageX, 6, 1},
                                         PagePress{"OnFromPageThreeStays", 7, kNextPageX, 7, 0}),
                         testsupport::ByName());

TEST(SelectFases, PageArrowsAreDrawnOnlyWhereTheyCanMove) {
  struct Case {
    int choice;
    bool previous, next;
  };
  for (const Case& c : {Case{1, false, true}, Case{5, true, true}, Case{8, true, false}}) {
    ScreenRun run("room_SelectFases", "choice=" + std::to_string(c.choice) + "\n");
    run.frames(1);
    bool previous = false, next = false;
    // Only draws at height 680, that of the page arrows, count; the same sprite drawn at another
    // height must not pass for a page arrow.
    for (const auto& call : run.drawn("spr_Btn_SetaE")) previous |= call.y == 680;
    for (const auto& call : run.drawn("spr_Btn_SetaD")) next |= call.y == 680;
    EXPECT_EQ(previous, c.previous) << c.choice;
    EXPECT_EQ(next, c.next) << c.choice;
  }
}

struct StagePress {
  const char* name;
  const char* ini;
  // Column on the page being shown, not a league: with choice=4 the page is the second, so column
  // 3 is league 6.
  int column;
  bool next;
  // The league of the pressed arrow becomes the choice even when its counter is already at its
  // limit and cannot move.
  int choiceAfter;
  int league;  // whose counter is checked
  int counterAfter;
};

class SelectFasesStageArrow : public testing::TestWithParam<StagePress> {};

TEST_P(SelectFasesStageArrow, SelectsTheLeagueAndStepsWithinOneToTenSilently) {
  const StagePress& c = GetParam();
  ScreenRun run("room_SelectFases", c.ini);
  run.press(1, c.next ? kNextStageX[c.column] : kPreviousStageX[c.column], kArrowY);
  run.start();
  // Copied after start() and before the first frame, so anything written while starting is in both
  // copies and only a write caused by the press can make them differ.
  const auto stored = run.rt().ini().values();
  run.frames(1);
  EXPECT_EQ(run.the<ObjSelectFases>().choice, c.choiceAfter);
  EXPECT_EQ(run.the<ObjSelectFases>().counter(c.league), c.counterAfter);
  EXPECT_EQ(run.plays("snd_Click"), 0);
  EXPECT_EQ(run.rt().ini().values(), stored);  // browsing writes nothing
}

// An empty ini leaves every counter at 1, so stepping back from there tests the lower limit and
// fase_initial=10 the upper one. Legendary shows the step up to the limit, 9 to 10.
INSTANTIATE_TEST_SUITE_P(
    Arrows, SelectFasesStageArrow,
    testing::Values(
        StagePress{"IntermediateBackStaysAtOne", "", 2, false, 2, 2, 1},
        StagePress{"AverageOnToTwo", "", 3, true, 3, 3, 2},
        StagePress{"InitialOnStaysAtTen", "fase_initial=10\n", 1, true, 1, 1, 10},
        StagePress{"AdvancedBackToSix", "choice=4\nfase_advanced=7\n", 3, false, 6, 6, 6},
        StagePress{"LegendaryOnToTen", "choice=7\nfase_legendary=9\n", 2, true, 8, 8, 10},
        // Page 3 has no third column: its arrows do nothing.
        StagePress{"PageThreeHasNoThirdColumn", "choice=7\n", 3, true, 7, 8, 1}),
    testsupport::ByName());

struct Unlock {
  const char* name;
  // The highest open stage, counted through all leagues. Legendary 5 is 7 * 10 + 5 = 75 and open
  // at 75, while Legendary 6 is 76 and locked.
  int currentFase;
  int choice;
  // Further ini lines, each ending in a newline because they are appended as they stand; a league
  // not named here shows stage 1.
  const char* counters;
  std::vector<double> blocked;
};

class SelectFasesUnlock : public testing::TestWithParam<Unlock> {};

TEST_P(SelectFasesUnlock, LocksEveryStageBeyondTheFrontier) {
  const Unlock& c = GetParam();
  ScreenRun run("room_SelectFases", "currentFase=" + std::to_string(c.currentFase) +
                                        "\nchoice=" + std::to_string(c.choice) + "\n" + c.counters);
  run.frames(1);
  EXPECT_EQ(blockedAt(run), c.blocked);
}

INSTANTIATE_TEST_SUITE_P(
    Frontiers, SelectFasesUnlock,
    testing::Values(Unlock{"FirstVisit", 1, 1, "", {540, 960}},
                    Unlock{
                        "LegendaryAtTheFrontier", 75, 8, "fase_legendary=5\nfase_extreme=10\n", {}},
                    Unlock{"LegendaryPastTheFrontier", 75, 8, "fase_legendary=6\n", {540}},
                    Unlock{"GameWonLegendary", 81, 8, "fase_legendary=10\n", {}},
                    Unlock{"GameWonFirstPage", 81, 1, "fase_initial=10\nfase_average=10\n", {}},
                    Unlock{"GameWonSecondPage", 81, 4, "fase_advanced=10\n", {}},
                    // A hand-edited frontier below 1 reads as 1.
                    Unlock{"FrontierZero", 0, 1, "", {540, 960}},
                    Unlock{"NegativeFrontier", -5, 1, "", {540, 960}}),
    testsupport::ByName());

// The choice and fase are saved before the lock matters to the outcome: Legendary 6 at frontier 75
// stays in the selection room, yet fase becomes 6. The lowest int as frontier still opens Initial
// 1, as any value below 1 does.
TEST(SelectFases, APanelPressEntersOnlyAnUnlockedStageButSavesEither) {
  struct Case {
    const char* ini;
    int column;
    const char* room;
    int fase;
  };
  const Case cases[] = {
      {"currentFase=75\nchoice=8\nfase_legendary=5\n", 2, "room_Leg_05", 5},
      {"currentFase=75\nchoice=8\nfase_legendary=6\n", 2, "room_SelectFases", 6},
      {"currentFase=3\nfase_initial=3\n", 1, "room_Ini_03", 3},
      {"currentFase=0\n", 1, "room_Ini_01", 1},
      {"currentFase=-2147483648\n", 1, "room_Ini_01", 1},
  };
  for (const Case& c : cases) {
    ScreenRun run("room_SelectFases", c.ini);
    // The locked Legendary 6 gets its room too, so that entering it by mistake would show up as a
    // wrong room name.
    run.emptyRoom("room_Leg_05").emptyRoom("room_Leg_06").emptyRoom("room_Ini_03");
    run.emptyRoom("room_Ini_01");
    run.press(2, kPanelX[c.column], kPanelY);
    run.frames(2);
    EXPECT_EQ(run.room(), c.room) << c.ini;
    EXPECT_EQ(run.ini("fase"), c.fase) << c.ini;
    EXPECT_EQ(run.plays("snd_Click"), 1);
  }
}

// Page three holds leagues 7 and 8 only, so its third column has no stage to name: fase stays
// unwritten, the choice stays at 7, and two maps are drawn instead of three.
TEST(SelectFases, ThePageThreeEmptyColumnClicksAndSavesWithoutAStage) {
  ScreenRun run("room_SelectFases", "choice=7\nfase_extreme=4\n");
  run.press(1, kPanelX[3], kPanelY);
  run.frames(2);
  EXPECT_EQ(run.plays("snd_Click"), 1);
  EXPECT_EQ(run.the<ObjSelectFases>().choice, 7);
  EXPECT_EQ(run.ini("choice"), 7);
  EXPECT_EQ(run.ini("fase_extreme"), 4);
  EXPECT_FALSE(run.iniHas("fase"));
  EXPECT_EQ(run.drawn("spr_Mapa").size(), 2u);
}

TEST(SelectFases, LeavingSavesTheBrowsedProgressWithoutAStage) {
  struct Case {
    const char* name;
    // Queues the way out for step 3, after the arrow press of step 1 has changed the Intermediate
    // counter to 2.
    void (*leave)(ScreenRun&);
  };
  const Case cases[] = {
      {"back button", [](ScreenRun& r) { r.press(3, 60, 680); }},
      {"Backspace", [](ScreenRun& r) { r.key(3, Key::Backspace); }},
  };
  for (const Case& c : cases) {
    ScreenRun run("room_SelectFases");
    run.emptyRoom("room_MainMenu");
    run.press(1, kNextStageX[2], kArrowY);
    c.leave(run);
    run.frames(4);
    EXPECT_EQ(run.room(), "room_MainMenu") << c.name;
    EXPECT_EQ(run.ini("choice"), 2) << c.name;
    EXPECT_EQ(run.ini("fase_intermediate"), 2) << c.name;
    // Leagues that were not browsed are written as well, with their starting values.
    EXPECT_EQ(run.ini("fase_legendary"), 1) << c.name;
    EXPECT_EQ(run.ini("rank"), 0) << c.name;
    EXPECT_EQ(run.ini("currentFase"), 1) << c.name;
    EXPECT_FALSE(run.iniHas("fase")) << c.name;
    // The stage arrow is silent, so the one click belongs to leaving.
    EXPECT_EQ(run.plays("snd_Click"), 1) << c.name;
  }
}

// The screen changes neither the score nor the frontier, so leaving it keeps
// what another copy of the game wrote since it was entered.
TEST(SelectFases, LeavingKeepsTheProgressAnotherCopyWroteMeanwhile) {
  struct Case {
    const char* name;
    // Only queues the input for step 3; the other copy writes after step 2, between the screen's
    // entry and its exit.
    void (*leave)(ScreenRun&);
    const char* room;
  };
  const Case cases[] = {
      {"Backspace", [](ScreenRun& r) { r.key(3, Key::Backspace); }, "room_MainMenu"},
      {"stage entered", [](ScreenRun& r) { r.press(3, kPanelX[1], kPanelY); }, "room_Ini_01"},
      {"game closed", [](ScreenRun& r) { r.close(3); }, "room_SelectFases"},
  };
  for (const Case& c : cases) {
    // These are the values the screen read on entry. Writing them back on leaving would undo the
    // -300 and 9 written below.
    ScreenRun run("room_SelectFases", "currentFase=5\nrank=-50\n");
    run.emptyRoom("room_MainMenu").emptyRoom("room_Ini_01");
    c.leave(run);
    run.frames(2);
    {
      // The block ends the lifetime of the second store and its open file before the next frame,
      // in which the screen leaves.
      engine::IniStore other(run.dataDir());
      auto file = other.open();
      file.write("rank", -300);
      file.write("currentFase", 9);
    }
    run.frames(2);
    EXPECT_EQ(run.room(), c.room) << c.name;
    EXPECT_EQ(run.ini("rank"), -300) << c.name;
    EXPECT_EQ(run.ini("currentFase"), 9) << c.name;
  }
}

TEST(SelectFases, WithTheHelpOpenPressesDoNothingAndBackspaceOnlyCloses) {
  // A frontier of 80 opens Initial 1, so the panel press at step 3 would enter its room if the
  // help let it through.
  ScreenRun run("room_SelectFases", "currentFase=80\n");
  run.emptyRoom("room_MainMenu").emptyRoom("room_Ini_01");
  run.press(1, 1240, 50).press(3, kPanelX[1], kPanelY).press(5, 60, 680);
  run.press(7, kNextStageX[1], kArrowY).key(9, Key::Backspace).key(11, Key::Backspace);
  run.frames(9);
  EXPECT_EQ(run.room(), "room_SelectFases");
  EXPECT_EQ(run.the<ObjSelectFases>().viewer.helpClicked, 0);
  EXPECT_EQ(run.the<ObjSelectFases>().counter(1), 1);
  // No choice in the store shows that none of the blocked presses reached a save.
  EXPECT_FALSE(run.iniHas("choice"));
  EXPECT_EQ(run.plays("snd_Click"), 2);  // the opening and the closing
  run.frames(2);
  EXPECT_EQ(run.room(), "room_MainMenu");
}

TEST(SelectFases, ClosingTheGameSavesAlsoWithTheHelpOpen) {
  ScreenRun run("room_SelectFases", "rank=-30\ncurrentFase=12\nchoice=2\n");
  run.press(1, 1240, 50);
  run.frames(2);
  run.game().close();
  EXPECT_EQ(run.ini("rank"), -30);
  EXPECT_EQ(run.ini("currentFase"), 12);
  EXPECT_EQ(run.ini("choice"), 2);
  EXPECT_FALSE(run.iniHas("fase"));
}

TEST(SelectFases, LeavesTheTextStateCentredForTheStageRooms) {
  ScreenRun run("room_SelectFases", "fase_initial=3\n");
  run.frames(1);
  const auto& state = run.rt().draw().state();
  EXPECT_EQ(state.halign, engine::HAlign::Center);
  EXPECT_EQ(state.valign, engine::VAlign::Middle);
  // Position checks sit inside the loop and would pass unnoticed if no text matched, so the flag
  // proves that the label was drawn.
  bool stageText = false;
  for (const auto& call : run.game().lastDraws())
    if (call.type == engine::DrawCall::Type::Text && call.text == "STAGE 3") {
      stageText = true;
      EXPECT_EQ(call.x, 220);
      EXPECT_EQ(call.y, 500);
      EXPECT_EQ(call.valign, engine::VAlign::Middle);
    }
  EXPECT_TRUE(stageText);
}

// Limits apply on reading: choice 12 becomes 8, a counter of 0 becomes 1 and one of 40 becomes 10.
// League 8 is the second column of page three, hence page frame 2 and the cursor at 640.
TEST(SelectFases, OutOfRangeProgressCountsAsTheNearestLeagueAndStage) {
  ScreenRun run("room_SelectFases",
                "choice=12\nfase_legendary=0\nfase_extreme=40\nidioma=5\ncurrentFase=81\n");
  run.frames(1);
  const ObjSelectFases& screen = run.the<ObjSelectFases>();
  EXPECT_EQ(screen.choice, 8);
  EXPECT_EQ(screen.counter(8), 1);
  EXPECT_EQ(screen.counter(7), 10);
  EXPECT_EQ(screen.phases, "STAGE ");
  EXPECT_EQ(run.drawn("spr_Page")[0].frame, 2);
  EXPECT_EQ(run.drawn("spr_Cursor")[0].x, 640);
}

// Each stage shows its own thumbnail, made at the size it is drawn, centred in
// its panel on whole pixels; one missing from the build shows the placeholder.
TEST(SelectFases, EachStageShowsItsOwnThumbnailCentredInItsPanel) {
  ScreenRun run("room_SelectFases", "currentFase=81\nfase_intermediate=4\n");
  run.frames(1);
  struct Case {
    const char* sprite;
    double panelX;
  };
  for (const Case& c : {Case{"spr_Thumb_Ini_01", 120}, Case{"spr_Thumb_Int_04", 540},
                        Case{"spr_Thumb_Ave_01", 960}}) {
    const engine::Sprite* sprite = run.rt().sprites().find(c.sprite);
    if (!sprite) {
      // A build without this thumbnail is accepted as long as the placeholder is drawn; the size
      // and position checks need the sprite and are skipped.
      EXPECT_FALSE(run.drawn(frontend::kThumbnailPlaceholder).empty()) << c.sprite;
      continue;
    }
    ASSERT_EQ(run.drawn(c.sprite).size(), 1u) << c.sprite;
    const engine::DrawCall call = run.drawn(c.sprite)[0];  // drawn() returns a copy
    EXPECT_EQ(call.xscale, 1);
    const double left = call.x - sprite->xorigin, top = call.y - sprite->yorigin;
    EXPECT_EQ(left, std::floor(left));
    EXPECT_EQ(top, std::floor(top));
    // Half a pixel is allowed because an odd size cannot be centred on whole pixels: a width of
    // 181 with its left edge at 129 has its centre at 219.5, against 220.
    EXPECT_LE(std::abs(left + sprite->width / 2.0 - (c.panelX + 100)), 0.5) << c.sprite;
    EXPECT_LE(std::abs(top + sprite->height / 2.0 - 360), 0.5) << c.sprite;
  }
}

// The screen holds no maze picture of its own: it prepares those of the
// unlocked stages its panels enter, and its help viewer, while open, the page
// it shows and the pages beside it.
TEST(SelectFases, PreparesWhatAPressWouldShowNext) {
  // Frontier 12 opens Initial 1 only, as Intermediate 3 is stage 13 and Average 1 is stage 21. The
  // press at step 5 falls on column 3's panel, but with the help open it turns the page.
  ScreenRun run("room_SelectFases", "currentFase=12\nfase_intermediate=3\n");
  run.press(3, 1240, 50).press(5, 1060, 360);
  run.frames(1);
  EXPECT_EQ(run.rt().lastFramePrepares(), (std::vector<std::string>{"spr_Ini_Lab_01"}))
      << "Intermediate 3 and Average 1 are locked";
  for (const engine::DrawCall& call : run.game().lastDraws())
    EXPECT_EQ(call.sprite.find("_Lab_"), std::string::npos) << call.sprite;
  run.frames(2);  // the help opens on page 1
  EXPECT_EQ(run.rt().lastFramePrepares(),
            (std::vector<std::string>{"spr_Ini_Lab_01", "spr_Anim_01", "spr_Anim_02"}));
  run.frames(2);  // page 2
  // The page on show comes first, then the one before and the one after; page 1 has none before
  // it, so it lists two.
  EXPECT_EQ(run.rt().lastFramePrepares(), (std::vector<std::string>{"spr_Ini_Lab_01", "spr_Anim_02",
                                                                    "spr_Anim_01", "spr_Anim_03"}));
}

// What the selection screen and the race's end prepare for a stage, read
// from its maze file's header, is the picture its room is built with and
// draws; stages that share a maze share it.
TEST(MazeThumbnails, AreThePicturesTheStageRoomsAreBuiltWith) {
  ScreenRun run("room_SelectFases");
  run.start();
  for (const common::StageId& s : testsupport::everyStage()) {
    const std::string room = frontend::stageRoom(s.league, s.stage);
    const std::string built = run.game().rooms().load(room).picture;
    // Rules out two empty names passing as equal in the next check.
    EXPECT_FALSE(built.empty()) << room;
    EXPECT_EQ(frontend::stageMazePicture(run.rt(), s.league, s.stage), built) << room;
  }
  EXPECT_EQ(frontend::stageMazePicture(run.rt(), 2, 3), "spr_Int_Lab_03_04_05");
  EXPECT_EQ(frontend::stageMazePicture(run.rt(), 4, 7), frontend::stageMazePicture(run.rt(), 3, 9));
}

}  // namespace
}  // namespace frontend_test
