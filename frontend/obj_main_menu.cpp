/*
 * Runs the main menu: creation loads the settings, picks the language's texts and starts the music
 * if it is on; after that, presses lead to other rooms, open a pop-up or end the game. Two flags
 * carry the pop-up state from presses to drawing: post says that one is open, ATT that it is the
 * news rather than the online notice. They are cleared together, and an open pop-up takes the next
 * press for itself.
 */
#include "frontend/obj_main_menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/language.h"
#include "common/press_box.h"
#include "engine/runtime.h"
#include "frontend/click.h"
#include "frontend/language_choice.h"
#include "frontend/main_menu_texts.h"

namespace frontend {

namespace {

constexpr common::PressBox kNewsBox{1175, 15, 1265, 94};
constexpr common::PressBox kOnlineBox{707, 350, 1093, 500};
constexpr common::PressBox kSettingsBox{1000, 580, 1100, 696};
constexpr common::PressBox kExitBox{1116, 580, 1260, 700};
constexpr double kPopUpWrap = 310, kPopUpLineStep = 20;
// The news notices run over several lines each, by their words and the
// language: they stand as one block centred in the pop-up's panel, with the
// same gap between every two of them, narrowed only where the block would
// leave the panel's inner frame.
constexpr double kNewsCentreY = 360, kNewsGap = 20, kNewsArea = 236;

}  // namespace

void ObjMainMenu::create() {
  // The stage selection screen leaves the alignment at Middle, while drawPopUps stacks its notices
  // by their top edges.
  rt().draw().setVAlign(engine::VAlign::Top);
  loadSettings();
  chooseLanguage();
  if (music == 1) startMusic(rt());
  post = 0;
  ATT = 0;
}

void ObjMainMenu::loadSettings() {
  auto ini = rt().ini().open();
  ini.write("contador", 1);
  ini.write("quant", 1);
  ini.write("numb", 1);
  ini.write("msgs", 0);
  music = ini.readInt("music", 0);
  idioma = normalisedIdioma(common::readIdioma(ini));
  som = ini.readInt("som", 1);
}

void ObjMainMenu::chooseLanguage() {
  const MainMenuTexts& t = common::pick(languageOf(idioma), kMainMenuPortuguese, kMainMenuEnglish);
  jogar = t.playImage;
  online = t.online;
  playButX2 = t.playButX2;
  playButY2 = t.playButY2;
  for (std::size_t i = 0; i < textATT.size(); ++i) textATT[i] = t.news[i];
}

void ObjMainMenu::globalLeftPress() {
  if (post == 1) {
    // Any press closes a pop-up and does nothing else; only the news clicks.
    if (ATT == 1) click(rt(), som);
    post = 0;
    ATT = 0;
    return;
  }
  pressWithoutPopUp(rt().input().mouseX(), rt().input().mouseY());
}

// The boxes do not overlap, so although the tests are not exclusive, one press does at most one of
// these things.
void ObjMainMenu::pressWithoutPopUp(double x, double y) {
  if (kNewsBox.contains(x, y)) {
    click(rt(), som);
    ATT = 1;
    post = 1;
  }
  // The right and bottom edges follow the language: a press at (400, 400) hits the Portuguese box,
  // which reaches x 471, but misses the English one, which ends at 376.
  if (common::PressBox{150, 367, double(playButX2), double(playButY2)}.contains(x, y)) {
    click(rt(), som);
    rt().gotoRoom("room_SelectFases");
  }
  // ATT is still 0 here, which makes this pop-up the online notice.
  if (kOnlineBox.contains(x, y)) post = 1;
  if (kSettingsBox.contains(x, y)) {
    click(rt(), som);
    rt().gotoRoom("room_Config");
  }
  if (kExitBox.contains(x, y)) rt().endGame();
}

void ObjMainMenu::draw() {
  engine::Draw& d = rt().draw();
  d.setHAlign(engine::HAlign::Center);
  d.setFont("font_Fonte");
  d.spriteExt("spr_ATT", 0, 1265, 15, 0.3, 0.3, 0, 0xFFFFFF, 1);
  d.sprite("spr_Txt_Pardelume", 0, 80, 60);
  d.sprite("spr_Txt_KW", 0, 20, 640);
  d.sprite(jogar, 0, 150, 460);
  d.sprite("spr_Btn_Online", 1, 900, 460);
  d.sprite("spr_Btn_Config", 0, 1000, 580);
  d.sprite("spr_Btn_Exit", 0, 1116, 580);
  drawPopUps();
}

void ObjMainMenu::drawPopUps() {
  if (post != 1) return;
  engine::Draw& d = rt().draw();
  d.setHAlign(ATT == 1 ? engine::HAlign::Left : engine::HAlign::Center);
  d.sprite("spr_Neblina", 0, 0, 0);
  d.sprite("spr_Post", 0, rt().roomWidth() / 2, rt().roomHeight() / 2);
  if (ATT != 1) {
    d.textExt(640, 360, online, kPopUpLineStep, kPopUpWrap);
    return;
  }
  std::array<std::string, 4> notices;
  std::array<double, 4> heights{};
  double total = 0;
  for (std::size_t i = 0; i < textATT.size(); ++i) {
    notices[i] = "* " + textATT[i];
    // Uses the font set in draw and the wrap width passed to textExt below, so that the lines
    // counted match the lines drawn.
    const auto lines = engine::measureLines(rt().metrics(), d.state().font, notices[i], kPopUpWrap);
    heights[i] = static_cast<double>(lines.size()) * kPopUpLineStep;
    total += heights[i];
  }
  const double gaps = static_cast<double>(notices.size() - 1);
  // Nine lines make a total of 180, so the gap is (236 - 180) / 3, about 18.7, and the block
  // starts at 360 - 236 / 2 = 242. Eight lines would allow 25.3, which is cut to 20. From twelve
  // lines on the gap is 0, never negative, so the notices do not overlap.
  const double gap = std::clamp((kNewsArea - total) / gaps, 0.0, kNewsGap);
  double y = kNewsCentreY - (total + gap * gaps) / 2;
  for (std::size_t i = 0; i < notices.size(); ++i) {
    d.textExt(485, y, notices[i], kPopUpLineStep, kPopUpWrap);
    y += heights[i] + gap;
  }
}

void ObjMainMenu::fields(engine::Fields& f) {
  f("music", music);
  f("idioma", idioma);
  f("som", som);
  f("post", post);
  f("ATT", ATT);
  f("jogar", jogar);
  f("online", online);
  f("playButX2", playButX2);
  f("playButY2", playButY2);
  f("textATT_1", textATT[0]);
  f("textATT_2", textATT[1]);
  f("textATT_3", textATT[2]);
  f("textATT_4", textATT[3]);
}

}  // namespace frontend
