/*
 * Drives the splash and the main menu with scripted presses and checks what follows: room changes,
 * stored values, sounds and drawings. A press is scripted before the first frame runs, and its
 * effects are read after the frame that plays it, or one frame later for a room change. The menu
 * tests cover the button boxes, the pop-ups, the exit and the music. The last ones compare drawn
 * positions in both languages, since the images and texts differ between them.
 */
#include <gtest/gtest.h>

#include "frontend/obj_main_menu.h"
#include "frontend/obj_splash.h"
#include "tests/frontend/screen_run.h"
#include "tests/support/case_name.h"
#include "tests/support/panel_fit.h"

namespace frontend_test {
namespace {

using frontend::ObjMainMenu;

// Frame 60 still belongs to the splash. The request is logged on frame 61, and the menu is already
// the current room when that frame returns.
TEST(Splash, AsksForTheMainMenuOnItsSixtyFirstStep) {
  ScreenRun run("room_Splash");
  run.frames(60);
  EXPECT_EQ(run.the<frontend::ObjSplash>().time, 60);
  EXPECT_EQ(run.room(), "room_Splash");
  run.frames(1);
  ASSERT_FALSE(run.rt().roomChanges().empty());
  EXPECT_EQ(run.rt().roomChanges().back().frame, 61);
  EXPECT_EQ(run.rt().roomChanges().back().room, "room_MainMenu");
  EXPECT_EQ(run.room(), "room_MainMenu");
}

TEST(MainMenu, EveryEntryResetsTheCountersAndTheTutorialFlag) {
  // Every starting value differs from the one expected after entry, so a key the menu failed to
  // reset would show.
  ScreenRun run("room_MainMenu", "contador=4\nquant=3\nnumb=2\nmsgs=1\nidioma=0\n");
  run.frames(1);
  for (const char* key : {"contador", "quant", "numb"}) EXPECT_EQ(run.ini(key), 1) << key;
  EXPECT_EQ(run.ini("msgs"), 0);
  EXPECT_EQ(run.the<ObjMainMenu>().jogar, "spr_BRA_Play");
}

struct MenuPress {
  const char* name;
  const char* ini;
  double x, y;
  const char* room;  // the room after the press
  // post and ATT are compared only when the menu is still the current room, so rows that leave it
  // carry unused zeros. clicks counts the sounds started by the end of the press frame.
  int post, ATT, clicks;
};

class MainMenuPress : public testing::TestWithParam<MenuPress> {};

TEST_P(MainMenuPress, ActsOnItsButtonOnly) {
  const MenuPress& c = GetParam();
  ScreenRun run("room_MainMenu", c.ini);
  // Empty destinations keep the other screens' objects out of the run, so the result depends on
  // the menu alone.
  run.emptyRoom("room_SelectFases").emptyRoom("room_Config");
  run.press(1, c.x, c.y);
  run.frames(1);
  EXPECT_EQ(run.plays("snd_Click"), c.clicks);
  run.frames(1);
  EXPECT_EQ(run.room(), c.room);
  if (run.room() == "room_MainMenu") {
    EXPECT_EQ(run.the<ObjMainMenu>().post, c.post);
    EXPECT_EQ(run.the<ObjMainMenu>().ATT, c.ATT);
  }
}

// The same point, 400,400, hits play in Portuguese but misses it in English. Pairs of rows pin an
// edge: at y 490 the Portuguese box takes x 471 and not 472. News sets ATT to 1 and clicks, online
// leaves it 0 and is silent, and with som=0 news still opens but makes no sound.
INSTANTIATE_TEST_SUITE_P(
    BoxesByLanguage, MainMenuPress,
    testing::Values(
        MenuPress{"PlayInPortuguese", "idioma=0\n", 400, 400, "room_SelectFases", 0, 0, 1},
        MenuPress{"AbovePlayInEnglish", "idioma=1\n", 400, 400, "room_MainMenu", 0, 0, 0},
        MenuPress{"PlayInEnglish", "idioma=1\n", 376, 488, "room_SelectFases", 0, 0, 1},
        MenuPress{"PlayInPortugueseRightEdge", "idioma=0\n", 471, 490, "room_SelectFases", 0, 0, 1},
        MenuPress{"PastPlayInPortuguese", "idioma=0\n", 472, 490, "room_MainMenu", 0, 0, 0},
        MenuPress{"NewsTopLeftCorner", "", 1175, 15, "room_MainMenu", 1, 1, 1},
        MenuPress{"OnlineBottomRightCorner", "", 1093, 500, "room_MainMenu", 1, 0, 0},
        MenuPress{"NewsBottomRightCornerSoundOff", "som=0\n", 1265, 94, "room_MainMenu", 1, 1, 0},
        MenuPress{"SettingsBottomRightCorner", "", 1100, 696, "room_Config", 0, 0, 1},
        MenuPress{"BetweenSettingsAndExit", "", 1108, 640, "room_MainMenu", 0, 0, 0}),
    testsupport::ByName());

TEST(MainMenu, APopUpTakesOnePressToCloseBeforeAnyButtonActs) {
  struct Case {
    double openX, openY;
    int clicksOnClose;
  };
  for (const Case& c : {Case{1200, 50, 1}, Case{900, 400, 0}}) {
    ScreenRun run("room_MainMenu");
    run.emptyRoom("room_SelectFases");
    // Frame 1 opens the pop-up. Frames 3 and 5 press the same point over the play button: the
    // first press only closes the pop-up, the second starts play.
    run.press(1, c.openX, c.openY).press(3, 200, 400).press(5, 200, 400);
    run.frames(2);
    // Taking the count here leaves out any sound made by opening, so the difference below belongs
    // to the closing press alone.
    const int afterOpen = run.plays("snd_Click");
    run.frames(2);
    EXPECT_EQ(run.room(), "room_MainMenu");
    EXPECT_EQ(run.the<ObjMainMenu>().post, 0);
    EXPECT_EQ(run.plays("snd_Click") - afterOpen, c.clicksOnClose);
    run.frames(2);
    EXPECT_EQ(run.room(), "room_SelectFases");
  }
}

TEST(MainMenu, ExitEndsTheGameSilentlyAndWritesNothing) {
  ScreenRun run("room_MainMenu");
  run.press(2, 1200, 650);
  run.frames(1);
  // Entering the menu writes keys on its own, so the copy is taken after frame 1 and the exit
  // press waits until frame 2.
  const auto before = run.rt().ini().values();
  run.frames(1);
  EXPECT_TRUE(run.ended());
  EXPECT_EQ(run.plays("snd_Click"), 0);
  EXPECT_EQ(run.rt().ini().values(), before);
}

TEST(MainMenu, StartsTheMusicOnlyWhenItIsOnAndNotPlaying) {
  ScreenRun off("room_MainMenu", "music=0\n");
  off.frames(2);
  EXPECT_EQ(off.plays("snd_Music"), 0);

  // Back and forth through the settings: the second entry finds it playing.
  ScreenRun on("room_MainMenu", "music=1\n");
  on.press(2, 1050, 600).key(4, engine::Key::Backspace);
  on.frames(6);
  EXPECT_EQ(on.room(), "room_MainMenu");
  // plays() counts starts over the whole run, so restarting the music on the second entry would
  // give 2.
  EXPECT_EQ(on.plays("snd_Music"), 1);
  EXPECT_TRUE(on.rt().audio().isPlaying("snd_Music"));
}

TEST(MainMenu, DrawsTheNewsInFourLeftAlignedNotices) {
  ScreenRun run("room_MainMenu", "idioma=0\n");
  run.press(1, 1200, 50);
  run.frames(1);
  int notices = 0;
  for (const auto& call : run.game().lastDraws()) {
    if (call.type != engine::DrawCall::Type::Text) continue;
    EXPECT_EQ(call.halign, engine::HAlign::Left);
    EXPECT_EQ(call.x, 485);
    // rfind() with position 0 can match only at the start, so this checks that the text begins
    // with "* ".
    EXPECT_EQ(call.text.rfind("* ", 0), 0u) << call.text;
    ++notices;
  }
  EXPECT_EQ(notices, 4);
  EXPECT_EQ(run.rt().draw().state().font, "font_Fonte");
}

// The notices stand at fixed heights, so each must end before the next one
// starts and the last inside the panel, in either language.
TEST(MainMenu, TheNewsNoticesStandApartInsideTheirPanel) {
  for (const char* idioma : {"idioma=0\n", "idioma=1\n"}) {
    ScreenRun run("room_MainMenu", idioma);
    run.press(1, 1200, 50);
    run.frames(1);
    const auto& draws = run.game().lastDraws();
    const testsupport::TextArea area =
        testsupport::textAreaOf(draws, run.rt().sprites(), "spr_Post", 12);
    std::vector<engine::DrawCall> notices;
    for (const auto& call : draws)
      if (call.type == engine::DrawCall::Type::Text) notices.push_back(call);
    // Stops here on a wrong count, because the checks below take the front, the back and the
    // second notice without looking. They also rely on the notices being drawn from top to bottom.
    ASSERT_EQ(notices.size(), 4u) << idioma;
    EXPECT_GE(testsupport::textTop(notices.front()), area.top) << idioma;
    for (std::size_t i = 0; i + 1 < notices.size(); ++i)
      EXPECT_LE(testsupport::textBottom(notices[i]), testsupport::textTop(notices[i + 1]))
          << idioma << notices[i].text;
    EXPECT_LE(testsupport::textBottom(notices.back()), area.bottom)
        << idioma << notices.back().text;
    // However many lines each notice takes, the gaps between them are even.
    const double firstGap = testsupport::textTop(notices[1]) - testsupport::textBottom(notices[0]);
    EXPECT_GT(firstGap, 0) << idioma;
    // Compares the second and third gaps with the first, allowing half a pixel for rounding.
    for (std::size_t i = 1; i + 1 < notices.size(); ++i)
      EXPECT_NEAR(testsupport::textTop(notices[i + 1]) - testsupport::textBottom(notices[i]),
                  firstGap, 0.5)
          << idioma << notices[i].text;
  }
}

// Play and online stand side by side: the same height and the same top, each
// image inside its press box.
TEST(MainMenu, PlayAndOnlineButtonsShareTheirHeightAndTop) {
  struct Drawn {
    double top, bottom;
  };
  for (const char* idioma : {"idioma=0\n", "idioma=1\n"}) {
    ScreenRun run("room_MainMenu", idioma);
    run.frames(1);
    // The lambda returns a value, so it cannot use ASSERT macros. If the sprite or its drawing is
    // absent it returns zeros, which then fail the lower limits on top below.
    auto drawn = [&](const std::string& sprite) {
      const auto calls = run.drawn(sprite);
      const engine::Sprite* s = run.rt().sprites().find(sprite);
      EXPECT_EQ(calls.size(), 1u) << sprite;
      if (calls.empty() || !s) return Drawn{};
      // A sprite is drawn with its origin at the call's position, so the origin offset is taken
      // off to find the top edge. The bottom is one past the last row of pixels, which is why it
      // may equal playButY2 + 1.
      const double top = calls.front().y - s->yorigin;
      return Drawn{top, top + s->height};
    };
    const auto* menu = run.rt().first<ObjMainMenu>();
    ASSERT_NE(menu, nullptr);
    const Drawn play = drawn(menu->jogar), online = drawn("spr_Btn_Online");
    EXPECT_EQ(play.top, online.top) << idioma;
    EXPECT_EQ(play.bottom, online.bottom) << idioma;
    EXPECT_GE(play.top, 367) << idioma;
    EXPECT_LE(play.bottom, menu->playButY2 + 1) << idioma;
    EXPECT_GE(online.top, 350) << idioma;
    EXPECT_LE(online.bottom, 501) << idioma;
  }
}

}  // namespace
}  // namespace frontend_test
