#include "race/obj_chegada.h"

#include <array>
#include <cmath>
#include <span>

#include "common/colours.h"
#include "common/language.h"
#include "common/palette.h"
#include "engine/fields.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "race/exits.h"
#include "race/progress.h"
#include "race/sounds.h"

namespace race {
namespace {

// The goal label cycles through these, ten frames each, until the winning
// place is taken.
constexpr std::array<int, 8> kGoalCycle{
    common::palette::kRed,   common::palette::kOrange, common::palette::kYellow,
    common::palette::kGreen, common::palette::kBlue,   common::palette::kPurple,
    common::palette::kBlack, common::palette::kWhite,
};
constexpr int kCycleFrames = 80;

}  // namespace

void ObjChegada::create() {
  loadSettings();
  setLanguage();
  countRacers();
}

void ObjChegada::loadSettings() {
  engine::IniStore::Session ini = rt().ini().open();
  choice = ini.readInt("choice", 1);
  fase = ini.readInt("fase", 1);
  idioma = ini.readInt("idioma", 1);
  som = ini.readInt("som", 1);
  msgs = ini.readInt("msgs", 0);
  currentFase = ini.readInt("currentFase", 1);
  rank = ini.readInt("rank", 0);
}

void ObjChegada::setLanguage() {
  using common::pick;
  const common::Language l = common::languageOf(idioma);
  resultados = pick<std::string>(l, "RESULTADOS:", "RESULTS:");
  btnVoltar = pick<std::string>(l, "spr_BRA_Back", "spr_ENG_Back");
  btnNext = pick<std::string>(l, "spr_BRA_Next", "spr_ENG_Next");
  backButX2 = pick(l, 253, 212);
  advButX1 = pick(l, 534, 639);
  advButY1 = pick(l, 594, 593);
  advButX2 = pick(l, 765, 765);
  advButY2 = pick(l, 653, 640);
  stt_01 = pick<std::string>(l, "VEL", "SPE");
  stt_02 = pick<std::string>(l, "SOR", "LUC");
  stt_03 = "FOC";
  stt_04 = "ATR";
  stt_05 = "CAU";
  stt_06 = "INT";
  escolha = pick<std::string>(l, "APOSTE EM UM CARA!!!", "BET ON A RACER!!!");
}

void ObjChegada::countRacers() {
  cont = 0;
  for (const common::Colour& c : common::kColours)
    if (engine::KindFields(rt(), c.object).present()) ++cont;
}

void ObjChegada::step() {
  settleRaceEnd();
  if (rt().input().pressed(engine::Key::Backspace)) takeExit(Exit::Backspace);
  copyPopUpFlag();
  if (started == 1 && fim == 0) currentTime += rt().tickFactor();
  if (std::lround(rt().fps()) == 30) rt().audio().stop(kSndTurbo);
  advanceColourCycle();
}

void ObjChegada::copyPopUpFlag() {
  for (int l = 1; l <= kLeagues; ++l) {
    std::string_view kind = league(l)->object;
    const engine::KindFields league(rt(), kind);
    if (league.present()) post = static_cast<int>(league.get("post"));
  }
}

void ObjChegada::advanceColourCycle() {
  if (change != 1) return;
  ++timeObj;
  obj = kGoalCycle[(timeObj - 1) / 10 % kGoalCycle.size()];
  if (timeObj == kCycleFrames) timeObj = 0;
}

void ObjChegada::draw() {
  drawSelf();
  rt().draw().setHAlign(engine::HAlign::Left);
}

void ObjChegada::keyPressSpace() {
  if (post == 0) takeExit(Exit::Space);
}

void ObjChegada::keyPressEnter() {
  if (vitoria == 1 && (fim == 1 || vencedor == 1)) takeExit(Exit::Enter);
}

void ObjChegada::gameClose() {
  takeExit(Exit::GameClose);
}

int& ObjChegada::deathFlag(int colourIndex) {
  std::array<int*, 8> flags{&statRED, &statBLU, &statYEL, &statGRE,
                            &statORA, &statPUR, &statBLA, &statWHI};
  return *flags[colourIndex - 1];
}

void ObjChegada::fields(engine::Fields& f) {
  f("choice", choice);
  f("fase", fase);
  f("idioma", idioma);
  f("som", som);
  f("msgs", msgs);
  f("currentFase", currentFase);
  f("rank", rank);
  f("resultados", resultados);
  f("btnVoltar", btnVoltar);
  f("btnNext", btnNext);
  f("backButX2", backButX2);
  f("advButX1", advButX1);
  f("advButY1", advButY1);
  f("advButX2", advButX2);
  f("advButY2", advButY2);
  f("stt_01", stt_01);
  f("stt_02", stt_02);
  f("stt_03", stt_03);
  f("stt_04", stt_04);
  f("stt_05", stt_05);
  f("stt_06", stt_06);
  f("escolha", escolha);
  f("complex", complex);
  f("dir", dir);
  f("vencedor", vencedor);
  f("decide", decide);
  f("decidePoints", decidePoints);
  f("cont", cont);
  f("started", started);
  f("start", start);
  f("currentTime", currentTime);
  f("manChoice", manChoice);
  f("bolaEscolhida", bolaEscolhida);
  f("sprEscolhida", sprEscolhida);
  f("noEscolheu", noEscolheu);
  f("vencedorTest", vencedorTest);
  f("editDecide", editDecide);
  f("confirmDecide", confirmDecide);
  f("mix", mix);
  f("post", post);
  f("showFPS", showFPS);
  f("obj", obj);
  f("timeObj", timeObj);
  f("change", change);
  f("position", position);
  f("fuxico", fuxico);
  f("fim", fim);
  f("vitoria", vitoria);
  f("timeVencedor", timeVencedor);
  f("timeEscolhido", timeEscolhido);
  f("ordem", std::span<std::string>(ordem));
  f("img", std::span<int>(img));
  f("time", std::span<double>(time));
  f("dead", std::span<int>(dead));
  f("statRED", statRED);
  f("statBLU", statBLU);
  f("statYEL", statYEL);
  f("statGRE", statGRE);
  f("statORA", statORA);
  f("statPUR", statPUR);
  f("statBLA", statBLA);
  f("statWHI", statWHI);
  f("statESC", statESC);
}

}  // namespace race
