/*
 * Scripts the page turns of a stage's pop-up, then steps the game from page to page and measures
 * the text drawn in the last frame against the panel's text area. The script's frames and the
 * loop's steps must stay matched.
 */
#include "tests/leagues/page_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/panel_fit.h"

namespace leagues::testing {
namespace {

// The page texts drawn in the last frame's screen layer.
std::vector<engine::DrawCall> pageTexts(LeagueWorld& w) {
  std::vector<engine::DrawCall> out;
  for (const engine::DrawCall& d : w.game().lastDraws())
    if (d.layer == engine::Layer::Gui && d.type == engine::DrawCall::Type::Text &&
        d.text == w.league().text)
      out.push_back(d);
  return out;
}

}  // namespace

void expectEveryPageInsideThePanel(StageOf stage, int pages, int idioma, bool byEnter) {
  std::vector<app::ScriptEvent> script;
  // Turn t comes in frame 2t and its release in 2t + 1: three pages take turns in frames 2 and 4,
  // a single page none.
  for (int t = 1; t < pages; ++t) {
    const long frame = 2 * t;
    if (byEnter)
      script.push_back(app::ScriptEvent::keyPress(frame, engine::Key::Enter));
    else
      script.push_back(app::ScriptEvent::press(frame, kEmptyScreen.x, kEmptyScreen.y));
    script.push_back(app::ScriptEvent::release(frame + 1));
  }
  LeagueWorld w(stage, {{"idioma", idioma}}, script);
  for (int page = 1; page <= pages; ++page) {
    // Stops at frame 2 * page - 1, so page 3 is measured after frame 5, its turn made in frame 4.
    w.frames(page == 1 ? 1 : 2);
    const std::string where = "league " + std::to_string(stage.league) + " stage " +
                              std::to_string(stage.stage) + " idioma " + std::to_string(idioma) +
                              " page " + std::to_string(page);
    ASSERT_EQ(w.league().popUpState().message, page) << where;
    const std::vector<engine::DrawCall> texts = pageTexts(w);
    // Guards the reads of texts[0] below; a failed ASSERT returns from this function only, not
    // from the calling test.
    ASSERT_EQ(texts.size(), 1u) << where;
    const testsupport::TextArea area =
        testsupport::textAreaOf(w.game().lastDraws(), w.rt().sprites(), "spr_Post", 12);
    EXPECT_GE(testsupport::textTop(texts[0]), area.top) << where << ": " << texts[0].text;
    EXPECT_LE(testsupport::textBottom(texts[0]), area.bottom) << where << ": " << texts[0].text;
    EXPECT_LE(texts[0].lines.size(), kMostLinesOfAPage) << where << ": " << texts[0].text;
  }
}

}  // namespace leagues::testing
