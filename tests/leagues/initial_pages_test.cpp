// Every tutorial page of the Initial league, as the game draws it, fits the
// pop-up panel in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leagues/initial_table.h"
#include "tests/leagues/league_world.h"
#include "tests/support/panel_fit.h"

namespace leagues::testing {
namespace {

using engine::Key;

// The page texts drawn in the last frame's screen layer.
std::vector<engine::DrawCall> pageTexts(LeagueWorld& w) {
  std::vector<engine::DrawCall> out;
  for (const engine::DrawCall& d : w.game().lastDraws())
    if (d.layer == engine::Layer::Gui && d.type == engine::DrawCall::Type::Text &&
        d.text == w.ini().text)
      out.push_back(d);
  return out;
}

// Turns every page by Enter or by a press, one turn every other frame, and
// checks each page as it is shown.
void expectEveryPageInsideThePanel(int stage, int idioma, bool byEnter) {
  const int pages = initialPopUp(stage)->pageCount();
  std::vector<app::ScriptEvent> script;
  for (int t = 1; t < pages; ++t) {
    const long frame = 2 * t;
    if (byEnter)
      script.push_back(app::ScriptEvent::keyPress(frame, Key::Enter));
    else
      script.push_back(app::ScriptEvent::press(frame, kEmptyScreen.x, kEmptyScreen.y));
    script.push_back(app::ScriptEvent::release(frame + 1));
  }
  LeagueWorld w(stage, {{"idioma", idioma}}, script);
  for (int page = 1; page <= pages; ++page) {
    w.frames(page == 1 ? 1 : 2);
    const std::string where = "stage " + std::to_string(stage) + " idioma " +
                              std::to_string(idioma) + " page " + std::to_string(page);
    ASSERT_EQ(w.ini().popUpState().message, page) << where;
    const std::vector<engine::DrawCall> texts = pageTexts(w);
    ASSERT_EQ(texts.size(), 1u) << where;
    const testsupport::TextArea area =
        testsupport::textAreaOf(w.game().lastDraws(), w.rt().sprites(), "spr_Post", 12);
    EXPECT_GE(testsupport::textTop(texts[0]), area.top) << where << ": " << texts[0].text;
    EXPECT_LE(testsupport::textBottom(texts[0]), area.bottom) << where << ": " << texts[0].text;
  }
}

class InitialPages : public ::testing::TestWithParam<int> {};

TEST_P(InitialPages, FitThePanelInBothLanguages) {
  const int stage = GetParam();
  for (int idioma : {0, 1}) {
    expectEveryPageInsideThePanel(stage, idioma, false);
    // Only stage 3 has a page of its own for Enter.
    if (stage == 3) expectEveryPageInsideThePanel(stage, idioma, true);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, InitialPages, ::testing::Range(1, 11), [](const auto& info) {
  return "Ini_" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
});

}  // namespace
}  // namespace leagues::testing
