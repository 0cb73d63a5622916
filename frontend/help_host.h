#pragma once

#include <string>

#include "common/language.h"
#include "engine/instance.h"
#include "frontend/help_viewer.h"

namespace frontend {

// A screen that opens the help pages over itself and leaves by a back button
// at its bottom left: the settings and the stage selection.
class HelpHost : public engine::Instance {
 public:
  std::string btnVoltar;  // the back button's image, by language
  int backButX2 = 0;      // the right edge of its press box
  HelpViewer viewer;
  int help = 0;  // the help button's flashing tint
  int helpColor = 0;

 protected:
  // At create: the viewer closed on page one, the tint white.
  void resetHelp();
  void chooseBackButton(common::Language language);
  bool onBackButton(double x, double y) const;
  // Once a step: the tint flashes and an open viewer animates. True while it is open.
  bool stepHelp();
  void drawBackButton(engine::Draw& draw) const;
  void helpFields(engine::Fields& f);
};

}  // namespace frontend
