/*
 * Runs the settings screen on its own copies of three settings, read from the ini at creation and
 * written back when the screen is left or the game closes. Presses change these copies and start
 * or stop the music at once; each step then picks the heading images and the back button again for
 * the current language. While the help viewer is open it takes the presses, and Backspace closes
 * it instead of leaving.
 */
#include "frontend/obj_config.h"

#include "common/language.h"
#include "engine/runtime.h"
#include "frontend/click.h"
#include "frontend/language_choice.h"

namespace frontend {

namespace {

// Left, top, right, bottom. Each box is centred on its toggle's draw position: this one spans x
// 273 to 367 and y 320 to 400, so its centre is (320, 360).
constexpr common::PressBox kMusicBox{273, 320, 367, 400};
constexpr common::PressBox kLanguageBox{580, 320, 700, 400};
constexpr common::PressBox kSoundBox{916, 320, 1004, 400};

struct ConfigImages {
  const char* music;
  const char* language;
  const char* song;
};

constexpr ConfigImages kPortuguese{"spr_BRA_Txt_Music", "spr_BRA_Txt_Language",
                                   "spr_BRA_Txt_Sound"};
constexpr ConfigImages kEnglish{"spr_ENG_Txt_Music", "spr_ENG_Txt_Language", "spr_ENG_Txt_Sound"};

}  // namespace

void ObjConfig::create() {
  resetHelp();
  {
    auto ini = rt().ini().open();
    musica = ini.readInt("music", 0);
    idioma = normalisedIdioma(common::readIdioma(ini));
    som = ini.readInt("som", 1);
  }
  chooseLanguage();
}

void ObjConfig::chooseLanguage() {
  const ConfigImages& images = common::pick(languageOf(idioma), kPortuguese, kEnglish);
  music = images.music;
  language = images.language;
  song = images.song;
  chooseBackButton(languageOf(idioma));
}

void ObjConfig::saveSettings() {
  auto ini = rt().ini().open();
  // The key "music" stores the toggle musica; the field music is a heading's image name and is not
  // saved.
  ini.write("music", musica);
  ini.write("idioma", idioma);
  ini.write("som", som);
}

void ObjConfig::step() {
  if (rt().input().pressed(engine::Key::Backspace)) {
    click(rt(), som);
    if (viewer.isOpen()) {
      viewer.close();
    } else {
      saveSettings();
      rt().gotoRoom("room_MainMenu");
    }
  }
  // Repeated every step so that a language press shows without reopening the screen.
  chooseLanguage();
  stepHelp();
}

void ObjConfig::globalLeftPress() {
  const double x = rt().input().mouseX(), y = rt().input().mouseY();
  if (viewer.isOpen()) {
    viewer.pressWhileOpen(rt(), x, y, som);
    return;
  }
  viewer.pressWhileClosed(rt(), x, y, som);
  if (kMusicBox.contains(x, y)) {
    click(rt(), som);
    toggleMusic();
  }
  if (kLanguageBox.contains(x, y)) {
    click(rt(), som);
    idioma = idioma == 0 ? 1 : 0;
  }
  if (kSoundBox.contains(x, y)) toggleSound();
  if (onBackButton(x, y)) {
    click(rt(), som);
    saveSettings();
    rt().gotoRoom("room_MainMenu");
  }
}

void ObjConfig::toggleMusic() {
  // Any value but 1 counts as off, so another number read from the ini becomes 1 at the first
  // press.
  if (musica == 1) {
    rt().audio().stop(kMusicSound);
    musica = 0;
  } else {
    startMusic(rt());
    musica = 1;
  }
}

// Switching the effects off is silent; switching them on plays the click that
// confirms it.
void ObjConfig::toggleSound() {
  if (som == 1) {
    som = 0;
  } else {
    rt().audio().play(kClickSound, 0, false);
    som = 1;
  }
}

// All three settings, not the language alone: a music or sound change made on
// this visit would otherwise be lost on the way to the credits.
void ObjConfig::keyPressC() {
  saveSettings();
  rt().gotoRoom("room_Credits");
}

void ObjConfig::gameClose() {
  saveSettings();
}

void ObjConfig::draw() {
  engine::Draw& d = rt().draw();
  d.sprite(music, 0, 320, 260);
  d.sprite(language, 0, 640, 260);
  d.sprite(song, 0, 960, 260);
  drawBackButton(d);
  viewer.drawButton(d, helpColor);
  // The settings double as frame numbers, so each toggle's picture follows its value.
  d.sprite("spr_Music", musica, 320, 360);
  d.sprite("spr_Idioma", idioma, 640, 360);
  d.sprite("spr_Sound", som, 960, 360);
  if (!viewer.isOpen()) return;
  // Shown only while the help is open, though keyPressC does not check for that.
  d.text(100, 10, "PRESS C!!!");
  viewer.drawOpen(d);
}

void ObjConfig::fields(engine::Fields& f) {
  f("musica", musica);
  f("idioma", idioma);
  f("som", som);
  f("music", music);
  f("language", language);
  f("song", song);
  helpFields(f);
}

}  // namespace frontend
