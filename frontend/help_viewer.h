#pragma once

#include <string>

#include "common/press_box.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace frontend {

inline constexpr common::PressBox kHelpButtonBox{1222, 20, 1260, 93};
inline constexpr common::PressBox kHelpPreviousBox{115, 232, 320, 488};
inline constexpr common::PressBox kHelpNextBox{960, 232, 1165, 488};

// The fourteen animated help pages that the settings and selection screens
// open over themselves. Each host keeps its own viewer, so the page last shown
// is remembered only while the host's room lives.
class HelpViewer {
 public:
  static constexpr int kPageCount = 14;
  static constexpr int kStepsPerFrame = 10;

  // Frames of a page; a page out of range counts as the nearest page.
  static int frameCount(int page);
  static std::string pageSprite(int page);

  bool isOpen() const { return helpClicked == 1; }

  // A press while closed: the help button opens the viewer, with a click.
  void pressWhileClosed(engine::Runtime& rt, double x, double y, int som);
  // A press while open: only the page arrows act.
  void pressWhileOpen(engine::Runtime& rt, double x, double y, int som);
  // Backspace closes the viewer; the page stays for the next opening.
  void close();
  // Once per host step while open: each frame shows for ten steps and the page loops.
  void animate();

  void drawButton(engine::Draw& draw, int tint) const;
  // Over everything the host drew: the fog, the arrows that can act, the
  // page; and prepares the pages on either side. Only the open viewer holds
  // pages: their strips are large.
  void drawOpen(engine::Draw& draw) const;

  void fields(engine::Fields& f);

  int helpClicked = 0;
  int numbAnim = 1;
  int time = 0;
  int anim = 0;
};

}  // namespace frontend
