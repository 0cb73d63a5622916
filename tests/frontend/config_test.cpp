/*
 * Plays visits to the settings screen and checks what they leave in the ini file, on the screen
 * and in the sound device. Each test opens a room with a given ini text, scripts presses and keys
 * for numbered frames, and then runs frames in portions, checking between them. Frame numbers
 * count from the start of the run, so frames(6) followed by frames(2) ends after frame 8. Rooms
 * that an exit leads to are mostly replaced by empty ones, which keeps their own objects out of
 * the result.
 */
#include <gtest/gtest.h>

#include "frontend/obj_config.h"
#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

using engine::Key;
using frontend::ObjConfig;

// Points inside the three toggles, which lie at one height.
constexpr double kMusicX = 320, kLanguageX = 640, kSoundX = 960, kToggleY = 360;

// Every way out of the settings stores all three settings as the visit left
// them: the music switched on, the language switched to Portuguese and the
// sound effects switched off.
struct Exit {
  const char* name;
  const char* room;  // where the exit leads; empty: the game ended
  // A plain function pointer, so the lambdas given for it cannot capture; the run and the frame
  // come in as arguments.
  void (*leave)(ScreenRun&, long frame);
};

class ConfigExit : public testing::TestWithParam<Exit> {};

TEST_P(ConfigExit, StoresAllThreeSettings) {
  const Exit& exit = GetParam();
  // Each setting starts at the opposite of the value expected at the end, so one that was not
  // stored would show.
  ScreenRun run("room_Config", "music=0\nidioma=1\nsom=1\n");
  run.emptyRoom("room_MainMenu").emptyRoom("room_Credits");
  run.press(1, kMusicX, kToggleY).press(3, kLanguageX, kToggleY).press(5, kSoundX, kToggleY);
  exit.leave(run, 7);
  run.frames(6);
  // The music toggle was pressed in frame 1, but the file still holds the old value after frame 6;
  // the exit comes in frame 7.
  EXPECT_EQ(run.ini("music"), 0);  // nothing is stored before the exit
  run.frames(2);
  EXPECT_EQ(run.ini("music"), 1);
  EXPECT_EQ(run.ini("idioma"), 0);
  EXPECT_EQ(run.ini("som"), 0);
  if (*exit.room)
    EXPECT_EQ(run.room(), exit.room);
  else
    EXPECT_TRUE(run.ended());
}

// The last argument names each case after its name field, so the names must be unique and hold
// only characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(
    Exits, ConfigExit,
    testing::Values(
        Exit{"Backspace", "room_MainMenu", [](ScreenRun& r, long f) { r.key(f, Key::Backspace); }},
        // The back box ends at x 188 in Portuguese, the language switched to.
        Exit{"BackButton", "room_MainMenu", [](ScreenRun& r, long f) { r.press(f, 180, 680); }},
        Exit{"KeyC", "room_Credits", [](ScreenRun& r, long f) { r.key(f, Key::C); }},
        Exit{"WindowClosed", "", [](ScreenRun& r, long f) { r.close(f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Hand-edited settings beyond the range of an int are held to it, never cast
// over its edge, and stored back so when the screen is left.
struct OutOfRange {
  const char* name;
  const char* file;
  const char* key;
  double stored;
};

// Music and sound values stop at the nearest end of the int range, so 2147483648 comes back as
// 2147483647. A language of 1e10 comes back as 1 instead, not as the largest int.
class ConfigOutOfRange : public testing::TestWithParam<OutOfRange> {};

TEST_P(ConfigOutOfRange, IsHeldToTheRangeOfAnInt) {
  const OutOfRange& c = GetParam();
  ScreenRun run("room_Config", c.file);
  run.emptyRoom("room_MainMenu");
  // No toggle is pressed before leaving, so the stored value comes from reading the file alone.
  run.key(2, Key::Backspace);
  run.frames(3);
  ASSERT_EQ(run.room(), "room_MainMenu");
  EXPECT_EQ(run.ini(c.key), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ConfigOutOfRange,
    testing::Values(OutOfRange{"MusicAtTwoToTheThirtyOne", "music=2147483648\n", "music",
                               2147483647},
                    OutOfRange{"MusicFarBelowZero", "music=-1e12\n", "music", -2147483648.0},
                    OutOfRange{"SoundAtTwoToTheThirtyTwo", "som=4294967296\n", "som", 2147483647},
                    OutOfRange{"LanguageBeyondAnInt", "idioma=1e10\n", "idioma", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The sound is switched off before the help opens, and the game is then closed directly instead of
// by a scripted event. The change must reach the file although the help covers the screen, and the
// two untouched settings keep their values.
TEST(Config, ClosingTheGameStoresTheSettingsAlsoWithTheHelpOpen) {
  ScreenRun run("room_Config", "music=0\nidioma=1\nsom=1\n");
  run.press(1, kSoundX, kToggleY).press(3, 1240, 50);
  run.frames(4);
  ASSERT_EQ(run.the<ObjConfig>().viewer.helpClicked, 1);
  run.game().close();
  EXPECT_EQ(run.ini("som"), 0);
  EXPECT_EQ(run.ini("music"), 0);
  EXPECT_EQ(run.ini("idioma"), 1);
}

TEST(Config, BackspaceClosesTheHelpFirstAndClicksBothTimes) {
  ScreenRun run("room_Config");
  run.emptyRoom("room_MainMenu");
  run.press(1, 1240, 50).key(3, Key::Backspace).key(5, Key::Backspace);
  run.frames(4);
  EXPECT_EQ(run.room(), "room_Config");
  EXPECT_EQ(run.the<ObjConfig>().viewer.helpClicked, 0);
  // The file started without this key, so its absence shows that the Backspace that closed the
  // help stored nothing.
  EXPECT_FALSE(run.iniHas("music"));
  // One click for opening the help and one for closing it; leaving the screen adds the third.
  EXPECT_EQ(run.plays("snd_Click"), 2);
  run.frames(2);
  EXPECT_EQ(run.plays("snd_Click"), 3);
  EXPECT_EQ(run.room(), "room_MainMenu");
}

// The click follows the state after the press: switching off makes no sound, and switching on
// again makes the only one.
TEST(Config, SoundToggleIsSilentOffAndClicksOn) {
  ScreenRun run("room_Config", "som=1\n");
  run.press(1, kSoundX, kToggleY).press(3, kSoundX, kToggleY);
  run.frames(2);
  EXPECT_EQ(run.the<ObjConfig>().som, 0);
  EXPECT_EQ(run.plays("snd_Click"), 0);
  run.frames(2);
  EXPECT_EQ(run.the<ObjConfig>().som, 1);
  EXPECT_EQ(run.plays("snd_Click"), 1);
}

TEST(Config, SwitchingTheMusicOnNeverStartsASecondPlayback) {
  // A stored "music" of 0 while the music plays: the toggle shows off.
  ScreenRun run("room_MainMenu", "music=1\n");
  // The first press leads from the main menu to the settings; the other two switch the music on
  // and off there.
  run.press(2, 1050, 600).press(4, kMusicX, kToggleY).press(6, kMusicX, kToggleY);
  run.frames(1);
  // Written after the menu has started the music and before the press in frame 2, so the settings
  // screen reads 0 while the sound still plays.
  run.rt().ini().open().write("music", 0);
  run.frames(2);
  ASSERT_EQ(run.room(), "room_Config");
  EXPECT_EQ(run.the<ObjConfig>().musica, 0);
  run.frames(2);
  EXPECT_EQ(run.the<ObjConfig>().musica, 1);
  // Still the playback begun in the menu: switching on found the music playing and added none.
  EXPECT_EQ(run.plays("snd_Music"), 1);
  run.frames(2);
  EXPECT_EQ(run.the<ObjConfig>().musica, 0);
  EXPECT_FALSE(run.rt().audio().isPlaying("snd_Music"));
}

// The point at x 170 lies in the Portuguese back box but outside the English one, so the box must
// already suit the language when the first press is handled. A language of 9 behaves like English
// here.
TEST(Config, APressInTheFirstFrameSeesTheLanguagesBackBox) {
  struct Case {
    const char* ini;
    const char* room;
  };
  for (const Case& c : {Case{"idioma=0\n", "room_MainMenu"}, Case{"idioma=1\n", "room_Config"},
                        Case{"idioma=9\n", "room_Config"}}) {
    ScreenRun run("room_Config", c.ini);
    run.emptyRoom("room_MainMenu");
    run.press(1, 170, 670);
    run.frames(1);
    EXPECT_EQ(run.room(), c.room) << c.ini;
  }
}

// A single frame is run, so the setting, the back button's image and box, and what is drawn must
// all change within the step that takes the press.
TEST(Config, ALanguagePressShowsTheOtherLanguageInTheSameFrame) {
  ScreenRun run("room_Config", "idioma=1\n");
  run.press(1, kLanguageX, kToggleY);
  run.frames(1);
  const ObjConfig& config = run.the<ObjConfig>();
  EXPECT_EQ(config.idioma, 0);
  EXPECT_EQ(config.btnVoltar, "spr_BRA_Back");
  EXPECT_EQ(config.backButX2, 188);
  ASSERT_EQ(run.drawn("spr_Idioma").size(), 1u);
  EXPECT_EQ(run.drawn("spr_Idioma")[0].frame, 0);
  EXPECT_EQ(run.drawn("spr_BRA_Back").size(), 1u);
}

TEST(Config, WithTheHelpOpenOnlyKeyCStillActs) {
  ScreenRun run("room_Config", "music=0\nsom=1\nidioma=1\n");
  run.emptyRoom("room_Credits");
  run.press(1, 1240, 50);
  // Toggle points clear of the page arrows' boxes, which the toggles' boxes overlap.
  run.press(3, 340, kToggleY).press(5, kLanguageX, kToggleY).press(7, 930, kToggleY);
  // Neither the back button nor a second press on the help button does anything while the help is
  // open.
  run.press(9, 100, 680).press(11, 1240, 50).key(13, Key::C);
  run.frames(12);
  const ObjConfig& config = run.the<ObjConfig>();
  EXPECT_EQ(config.viewer.helpClicked, 1);
  EXPECT_EQ(config.musica, 0);
  EXPECT_EQ(config.idioma, 1);
  EXPECT_EQ(config.som, 1);
  // The one click is from opening the help in frame 1; the five presses after it are silent.
  EXPECT_EQ(run.plays("snd_Click"), 1);
  EXPECT_EQ(run.plays("snd_Music"), 0);
  EXPECT_EQ(run.room(), "room_Config");
  run.frames(1);
  EXPECT_EQ(run.room(), "room_Credits");
  EXPECT_EQ(run.plays("snd_Click"), 1);  // key C leaves without a click
}

}  // namespace
}  // namespace frontend_test
