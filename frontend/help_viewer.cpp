/*
 * Runs the paged help viewer. Presses change helpClicked and numbAnim, animate derives the frame
 * `anim` from the step counter `time`, and drawOpen shows that frame of the current page. The host
 * chooses between the two press methods by isOpen.
 */
#include "frontend/help_viewer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "frontend/click.h"

namespace frontend {

namespace {

// Indexed by page - 1; a count here sets how long animate runs before that page loops.
constexpr std::array<int, HelpViewer::kPageCount> kFrames{13, 11, 11, 14, 14, 18, 15,
                                                          23, 32, 16, 10, 19, 5,  15};

int clampPage(int page) {
  return std::clamp(page, 1, HelpViewer::kPageCount);
}

}  // namespace

int HelpViewer::frameCount(int page) {
  return kFrames[clampPage(page) - 1];
}

std::string HelpViewer::pageSprite(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "spr_Anim_%02d", clampPage(page));
  return name;
}

void HelpViewer::pressWhileClosed(engine::Runtime& rt, double x, double y, int som) {
  if (!kHelpButtonBox.contains(x, y)) return;
  click(rt, som);
  helpClicked = 1;
}

void HelpViewer::pressWhileOpen(engine::Runtime& rt, double x, double y, int som) {
  // The arrow boxes lie apart, x 115 to 320 and 960 to 1165, so a press turns one page at most.
  // The page limits match the arrows drawOpen shows.
  if (kHelpPreviousBox.contains(x, y) && numbAnim > 1) {
    click(rt, som);
    time = 0;
    --numbAnim;
  }
  if (kHelpNextBox.contains(x, y) && numbAnim < kPageCount) {
    click(rt, som);
    time = 0;
    ++numbAnim;
  }
}

void HelpViewer::close() {
  time = 0;
  helpClicked = 0;
}

void HelpViewer::animate() {
  ++time;
  // Page 1 has 13 frames: time 120 to 129 shows frame 12, and 130 wraps to frame 0.
  if (time >= kStepsPerFrame * frameCount(numbAnim)) {
    time = 0;
    anim = 0;
  } else {
    anim = time / kStepsPerFrame;
  }
}

void HelpViewer::drawButton(engine::Draw& draw, int tint) const {
  draw.spriteExt("spr_Btn_Help", 0, 1260, 20, 1, 1, 0, static_cast<std::uint32_t>(tint), 1);
}

void HelpViewer::drawOpen(engine::Draw& draw) const {
  draw.sprite("spr_Neblina", 0, 0, 0);
  if (numbAnim > 1) draw.sprite("spr_Btn_SetaE", 0, 115, 360);
  if (numbAnim < kPageCount) draw.sprite("spr_Btn_SetaD", 0, 1165, 360);
  // The page, which a window shows once loaded, and the pages an arrow turns
  // to next, so that neither the opening nor a turn stops to load them.
  draw.prepare(pageSprite(numbAnim));
  draw.sprite(pageSprite(numbAnim), anim, 640, 360);
  if (numbAnim > 1) draw.prepare(pageSprite(numbAnim - 1));
  if (numbAnim < kPageCount) draw.prepare(pageSprite(numbAnim + 1));
}

void HelpViewer::fields(engine::Fields& f) {
  f("helpClicked", helpClicked);
  f("numbAnim", numbAnim);
  f("time", time);
  f("anim", anim);
}

}  // namespace frontend
