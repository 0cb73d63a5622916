#pragma once

#include <string>

#include "frontend/help_host.h"

namespace frontend {

// The settings screen: music, language and sound-effect toggles, the help
// pages, and key C to the credits.
class ObjConfig : public HelpHost {
 public:
  static constexpr const char* kKind = "obj_Config";

  void create() override;
  void step() override;
  void globalLeftPress() override;
  void keyPressC() override;
  void gameClose() override;
  void draw() override;
  void fields(engine::Fields& f) override;

  int musica = 0;
  int idioma = 1;
  int som = 1;
  std::string music;     // heading image over the music toggle
  std::string language;  // heading image over the language toggle
  std::string song;      // heading image over the sound-effects toggle

 private:
  // Chosen at create too, so that a press in the first frame, which comes
  // before the first step, already sees this language's back box.
  void chooseLanguage();
  void saveSettings();
  void toggleMusic();
  void toggleSound();
};

}  // namespace frontend
