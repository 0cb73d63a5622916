/*
 * Shares the back button and the help state between screens. chooseBackButton must run before the
 * button is drawn or tested, as it sets both the image and the right edge.
 */
#include "frontend/help_host.h"

#include "common/palette.h"
#include "common/press_box.h"
#include "engine/draw.h"
#include "frontend/flash_colors.h"

namespace frontend {

void HelpHost::resetHelp() {
  viewer = HelpViewer{};
  help = 0;
  helpColor = static_cast<int>(common::palette::kWhite);
}

void HelpHost::chooseBackButton(common::Language language) {
  const bool portuguese = language == common::Language::Portuguese;
  btnVoltar = portuguese ? "spr_BRA_Back" : "spr_ENG_Back";
  // The press box starts at x 20, so it is 168 wide in Portuguese and 127 otherwise.
  backButX2 = portuguese ? 188 : 147;
}

bool HelpHost::onBackButton(double x, double y) const {
  return common::PressBox{20, 652, double(backButX2), 700}.contains(x, y);
}

bool HelpHost::stepHelp() {
  // Comes before the open test, so the tint keeps cycling while the viewer is closed.
  flashColors(help, helpColor);
  if (!viewer.isOpen()) return false;
  viewer.animate();
  return true;
}

void HelpHost::drawBackButton(engine::Draw& draw) const {
  draw.spriteExt(btnVoltar, 0, 20, 652, 0.5, 0.5, 0, 0xFFFFFF, 1);
}

void HelpHost::helpFields(engine::Fields& f) {
  f("btnVoltar", btnVoltar);
  f("backButX2", backButX2);
  viewer.fields(f);
  f("help", help);
  f("helpColor", helpColor);
}

}  // namespace frontend
