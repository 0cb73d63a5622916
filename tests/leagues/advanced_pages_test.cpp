// The pop-up of Advanced stage 7, as the game draws it: four pages in both
// languages, every page inside the panel, the flag saved at the last page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leagues/advanced_table.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/page_fit.h"
#include "tests/support/panel_fit.h"

namespace leagues::testing {
namespace {

constexpr StageOf kStage7{kAdvancedLeague, 7};

class AdvancedPages : public ::testing::TestWithParam<int> {};

TEST_P(AdvancedPages, FourPagesInsideThePanelAndTheFlagAtTheLast) {
  const int idioma = GetParam();
  const PopUp& popUp = *advancedPopUp(7);
  ASSERT_EQ(popUp.pageCount(), 4);
  // Enter comes at steps 2, 4, 6 and 8: three turn the page and the fourth closes the pop-up.
  std::vector<app::ScriptEvent> script;
  for (int t = 1; t <= 4; ++t)
    script.push_back(app::ScriptEvent::keyPress(2 * t, engine::Key::Enter));
  // The flag starts at 0 so that the change to 1 can be seen.
  LeagueWorld w(kStage7, {{"msgs", 0}, {"idioma", idioma}}, script);
  const auto language = common::languageOf(idioma);
  for (int page = 1; page <= 4; ++page) {
    // Checks fall on steps 1, 3, 5 and 7, one frame after each Enter, when the new page has been
    // drawn.
    w.frames(page == 1 ? 1 : 2);
    const std::string where = "idioma " + std::to_string(idioma) + " page " + std::to_string(page);
    ASSERT_EQ(w.league().popUpState().message, page) << where;
    EXPECT_EQ(w.league().text, popUp.text(page, language, PagerPath::Enter)) << where;
    // The flag is written as soon as page 4 shows, without waiting for the Enter that closes it.
    EXPECT_EQ(w.file("msgs"), page == 4 ? 1 : 0) << where;
    const testsupport::TextArea area =
        testsupport::textAreaOf(w.game().lastDraws(), w.rt().sprites(), "spr_Post", 12);
    int drawn = 0;
    for (const engine::DrawCall& d : w.game().lastDraws()) {
      // Other draws are passed over, so the limits apply to the page's own text on the GUI layer.
      if (d.layer != engine::Layer::Gui || d.type != engine::DrawCall::Type::Text ||
          d.text != w.league().text)
        continue;
      ++drawn;
      EXPECT_GE(testsupport::textTop(d), area.top) << where;
      EXPECT_LE(testsupport::textBottom(d), area.bottom) << where;
      EXPECT_LE(d.lines.size(), kMostLinesOfAPage) << where;
    }
    // Exactly one match proves that the limits above were really checked and that the page is not
    // drawn twice.
    EXPECT_EQ(drawn, 1) << where;
  }
  w.frames(2);
  EXPECT_EQ(w.league().popUpState().post, 0) << "the Enter after the last page closes it";
}

INSTANTIATE_TEST_SUITE_P(Languages, AdvancedPages, ::testing::Values(0, 1), [](const auto& info) {
  return std::string(info.param == 0 ? "Portuguese" : "English");
});

}  // namespace
}  // namespace leagues::testing
