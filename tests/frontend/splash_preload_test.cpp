// The splash loads the small images of what follows it, and the selection
// screen prepares the maze picture of the stage a press enters: whatever the
// progress, the main menu, the selection screen and the stage entered from it
// draw nothing in their first frames that was not loaded or prepared before.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/runtime.h"
#include "frontend/obj_splash.h"
#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

// The play button, then a panel of the page the selection screen opens at.
constexpr long kPlay = 63, kPanel = 66, kLastChecked = 70;

struct Progress {
  const char* name;
  const char* ini;
  double panelX;  // the column of the league last played
  const char* stage;
};

class SplashPreload : public testing::TestWithParam<Progress> {};

TEST_P(SplashPreload, LoadsEveryImageTheScreensAndTheStageAfterItFirstDraw) {
  const Progress& p = GetParam();
  ScreenRun run("", p.ini);
  run.press(kPlay, 200, 420).press(kPanel, p.panelX, 360);
  run.frames(frontend::ObjSplash::kSteps);
  const frontend::ObjSplash& splash = run.the<frontend::ObjSplash>();
  EXPECT_EQ(splash.preloaded, splash.preloads.size()) << "all loaded by the last step";
  std::set<std::string> loaded;
  int largerThanTheScreen = 0;
  for (const frontend::Preload& preload : splash.preloads) {
    loaded.insert(preload.sprite);
    if (preload.pixels > engine::kGuiWidth * engine::kGuiHeight) ++largerThanTheScreen;
  }
  EXPECT_EQ(largerThanTheScreen, 0) << "the splash holds no picture larger than the screen";

  std::set<std::string> prepared;
  for (long f = frontend::ObjSplash::kSteps + 1; f <= kLastChecked; ++f) {
    run.frames(1);
    for (const engine::DrawCall& call : run.game().lastDraws()) {
      if (call.type != engine::DrawCall::Type::Sprite) continue;
      EXPECT_TRUE(loaded.count(call.sprite) || prepared.count(call.sprite))
          << call.sprite << " in frame " << f;
    }
    for (const std::string& sprite : run.rt().lastFramePrepares()) prepared.insert(sprite);
  }
  EXPECT_EQ(run.room(), p.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, SplashPreload,
    testing::Values(Progress{"FirstGame", "", 220, "room_Ini_01"},
                    Progress{"ProfessionalThreeOnASharedMaze",
                             "choice=5\nfase_professional=3\ncurrentFase=43\n", 640, "room_Pro_03"},
                    Progress{"LegendaryEight", "choice=8\nfase_legendary=8\ncurrentFase=78\n", 640,
                             "room_Leg_08"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frontend_test
