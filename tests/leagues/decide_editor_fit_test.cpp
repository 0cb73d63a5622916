#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leagues/league_tables.h"
#include "race/decide_editor.h"
#include "tests/leagues/first_view.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"

// The points editor of every stage with a pool, as it is drawn: each value
// written between a row's arrows stays clear of both arrows' drawn pixels,
// also at two digits, and the points left stand inside the buttons' box, off
// the panel's rounded corner.
namespace leagues::testing {
namespace {

const StageRules& rulesOf(StageOf s) {
  return leagueTable(s.league)->stage(s.stage)->rules;
}

std::vector<StageOf> decideStages() {
  return stagesWhere([](StageOf s) { return rulesOf(s).decide == 1; });
}

// Bets on RED, opens the editor, then takes luck, focus and caution to 10 one
// after another, each given back before the next, so that every two-digit
// value the pool can buy is drawn in some frame (attraction is at 10 from the
// start).
std::vector<app::ScriptEvent> editorScript(int level, long& last) {
  using app::ScriptEvent;
  std::vector<ScriptEvent> s;
  long f = 2;
  auto press = [&](double x, double y) {
    s.push_back(ScriptEvent::press(f, x, y));
    s.push_back(ScriptEvent::release(f + 1));
    f += 2;
  };
  press(redSlot(8).x, redSlot(8).y);
  press(880, 90);
  for (int row : {1, 2, 4}) {
    const double y = race::editorRows(level)[std::size_t(row)].drawY;
    for (int i = 0; i < 9; ++i) press(1210, y);
    for (int i = 0; i < 9; ++i) press(1100, y);
  }
  last = f;
  return s;
}

class DecideEditorFit : public ::testing::TestWithParam<StageOf> {};

TEST_P(DecideEditorFit, ValuesStayClearOfTheArrowsAndThePointsOffTheCorner) {
  for (int idioma : {0, 1}) {
    long last = 0;
    const auto script = editorScript(rulesOf(GetParam()).complex, last);
    LeagueWorld w(GetParam(), {{"msgs", 1}, {"idioma", idioma}}, script);
    w.comeFromTheSelectionScreen();
    DrawnPixels pixels(w.rt().sprites());
    const auto& metrics = w.rt().metrics();
    bool pointsSeen = false, pointsOff = false, overlapped = false;
    int twoDigitLines = 0;
    for (long frame = 1; frame <= last + 1; ++frame) {
      ASSERT_TRUE(w.frames(1));
      std::vector<engine::Box> arrows;
      for (const char* name : {"spr_Btn_SetaE", "spr_Btn_SetaD"})
        for (const engine::DrawCall& a : w.spriteDraws(name, engine::Layer::Gui))
          arrows.push_back(pixels.drawnBy(a));
      for (const engine::DrawCall& t : w.game().lastDraws()) {
        if (t.layer != engine::Layer::Gui || t.type != engine::DrawCall::Type::Text) continue;
        for (const engine::TextLine& line : t.lines) {
          const engine::Box box{line.x, line.y, line.x + metrics.textWidth(t.font, line.text),
                                line.y + metrics.lineHeight(t.font)};
          const bool atTheButtons = t.x >= race::kEditButton.x1 && t.x <= race::kEditButton.x2 &&
                                    t.y >= race::kEditButton.y1 && t.y <= race::kEditButton.y2;
          if (atTheButtons) {
            pointsSeen = true;
            const bool inside =
                box.left >= race::kEditButton.x1 && box.right <= race::kEditButton.x2 &&
                box.top >= race::kEditButton.y1 && box.bottom <= race::kEditButton.y2;
            if (!inside && !pointsOff)
              ADD_FAILURE() << "the points left \"" << line.text
                            << "\" leave the buttons' box at frame " << frame << ", idioma "
                            << idioma;
            pointsOff |= !inside;
          }
          if (line.text.ends_with("10")) ++twoDigitLines;
          for (const engine::Box& a : arrows) {
            if (!box.overlaps(a) || overlapped) continue;
            overlapped = true;
            ADD_FAILURE() << "\"" << line.text << "\" runs into an arrow at frame " << frame
                          << ", idioma " << idioma << " (text " << box.left << ".." << box.right
                          << ", arrow " << a.left << ".." << a.right << ")";
          }
        }
      }
    }
    EXPECT_TRUE(pointsSeen);
    EXPECT_GT(twoDigitLines, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Game, DecideEditorFit, ::testing::ValuesIn(decideStages()), ByStage());

}  // namespace
}  // namespace leagues::testing
