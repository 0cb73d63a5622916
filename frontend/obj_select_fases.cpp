#include "frontend/obj_select_fases.h"

#include "engine/runtime.h"
#include "frontend/click.h"
#include "frontend/select_fases_layout.h"

namespace frontend {

using namespace select_layout;

void ObjSelectFases::create() {
  resetHelp();
  continuationDone_ = false;
  loadProgress();
  chooseLanguage();
}

void ObjSelectFases::step() {
  if (rt().input().pressed(engine::Key::Backspace)) {
    click(rt(), som);
    if (viewer.isOpen()) {
      viewer.close();
    } else {
      leavingSave();
      rt().gotoRoom("room_MainMenu");
    }
  }
  if (stepHelp()) return;
  obeyContinuation();
}

void ObjSelectFases::globalLeftPress() {
  const double x = rt().input().mouseX(), y = rt().input().mouseY();
  notice.clear();
  if (viewer.isOpen()) {
    viewer.pressWhileOpen(rt(), x, y, som);
    return;
  }
  const int p = page();  // the page as the press found it
  viewer.pressWhileClosed(rt(), x, y, som);
  pressPageArrows(x, y);
  if (onBackButton(x, y)) {
    click(rt(), som);
    leavingSave();
    rt().gotoRoom("room_MainMenu");
  }
  pressStageArrows(x, y, p);
  pressPanels(x, y, p);
}

// One press moves one page: to the last league of the page before or the
// first league of the page after.
void ObjSelectFases::pressPageArrows(double x, double y) {
  const int p = page();
  if (kPreviousPageBox.contains(x, y) && p > 1) {
    click(rt(), som);
    choice = leagueAt(p - 1, kColumnsPerPage);
  }
  if (kNextPageBox.contains(x, y) && p < pageOf(kLeagueCount)) {
    click(rt(), som);
    choice = leagueAt(p + 1, 1);
  }
}

// Browsing is silent and ignores the lock; it selects the column's league
// even when the counter is already at its bound.
void ObjSelectFases::pressStageArrows(double x, double y, int p) {
  for (int column = 1; column <= kColumnsPerPage; ++column) {
    const int l = leagueAt(p, column);
    if (l == 0) continue;
    const double base = kColumnX[column - 1];
    if (previousStageBox(base).contains(x, y)) {
      choice = l;
      if (counter(l) > 1) --counter(l);
    }
    if (nextStageBox(base).contains(x, y)) {
      choice = l;
      if (counter(l) < kStagesPerLeague) ++counter(l);
    }
  }
}

// The press saves before the lock test, so a locked stage is still
// remembered as the one last chosen.
void ObjSelectFases::pressPanels(double x, double y, int p) {
  for (int column = 1; column <= kColumnsPerPage; ++column) {
    if (!panelBox(kColumnX[column - 1]).contains(x, y)) continue;
    click(rt(), som);
    const int l = leagueAt(p, column);
    if (l == 0) {
      entrySave(std::nullopt);
      continue;
    }
    choice = l;
    entrySave(l);
    if (unlocked(l, counter(l))) enterStage(l, counter(l));
  }
}

void ObjSelectFases::gameClose() {
  leavingSave();
}

void ObjSelectFases::fields(engine::Fields& f) {
  f("choice", choice);
  for (const League& l : kLeagues) f(l.counter, counter(l.number));
  f("currentFase", currentFase);
  f("rank", rank);
  f("idioma", idioma);
  f("som", som);
  f("gamb", gamb);
  f("phases", phases);
  f("notice", notice);
  for (const League& l : kLeagues) f(l.titleField, titles_[l.number - 1]);
  helpFields(f);
}

}  // namespace frontend
