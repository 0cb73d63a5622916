#pragma once

#include <array>
#include <string>

#include "engine/instance.h"

namespace frontend {

// The hub of the front end: play, online notice, settings, exit and news.
// Every entry resets the stage rooms' instance counters and the tutorial flag.
class ObjMainMenu : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_MainMenu";

  void create() override;
  void globalLeftPress() override;
  void draw() override;
  void fields(engine::Fields& f) override;

  int music = 0;
  int idioma = 1;
  int som = 1;
  int post = 0;  // a pop-up is open
  int ATT = 0;   // the open pop-up is the news
  std::string jogar;
  std::string online;
  int playButX2 = 0;
  int playButY2 = 0;
  std::array<std::string, 4> textATT;

 private:
  void loadSettings();
  void chooseLanguage();
  void pressWithoutPopUp(double x, double y);
  void drawPopUps();
};

}  // namespace frontend
