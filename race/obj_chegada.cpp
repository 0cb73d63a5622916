/*
 * Runs the stage room from frame to frame and publishes its state. create loads the settings, the
 * texts and the racer count; step then settles the race, handles Backspace and advances the clock
 * and the goal label's tint. The Space, Enter and closing handlers end in takeExit, and fields()
 * gives other objects access to the state by name.
 */
#include "race/obj_chegada.h"

#include <array>
#include <cmath>
#include <span>

#include "common/colours.h"
#include "common/language.h"
#include "common/palette.h"
#include "common/stage_rooms.h"
#include "engine/fields.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "race/exits.h"
#include "race/progress.h"
#include "race/sounds.h"
#include "race/upper_fields.h"

namespace race {
namespace {

// The goal label cycles through these, ten frames each, until the winning
// place is taken.
constexpr std::array<int, 8> kGoalCycle{
    common::palette::kRed,   common::palette::kOrange, common::palette::kYellow,
    common::palette::kGreen, common::palette::kBlue,   common::palette::kPurple,
    common::palette::kBlack, common::palette::kWhite,
};
// Eight colours of ten frames each; this has to change along with kGoalCycle.
constexpr int kCycleFrames = 80;

}  // namespace

// The settings come first, because the texts are picked by the idioma just read.
void ObjChegada::create() {
  loadSettings();
  texts = screenTexts(settings.idioma);
  countRacers();
}

void ObjChegada::loadSettings() {
  engine::IniStore::Session ini = rt().ini().open();
  // The room name and the stored pair together decide the stage; league 1, stage 1 stands in for
  // missing keys.
  const common::StageId stage =
      common::stagePlayedIn(rt().roomName(), {ini.readInt("choice", 1), ini.readInt("fase", 1)});
  settings.choice = stage.league;
  settings.fase = stage.stage;
  settings.idioma = common::readIdioma(ini);
  settings.som = ini.readInt("som", 1);
  settings.msgs = ini.readInt("msgs", 0);
  settings.currentFase = storedFrontier(ini.readInt("currentFase", 1));
  settings.rank = ini.readInt("rank", 0);
}

void ObjChegada::countRacers() {
  bet.cont = 0;
  for (const common::Colour& c : common::kColours)
    if (engine::KindFields(rt(), c.object).present()) ++bet.cont;
}

void ObjChegada::step() {
  // Settled before Backspace is looked at, so an exit in the frame that ends the race is scored
  // with the final fim and vitoria.
  settleRaceEnd();
  if (rt().input().pressed(engine::Key::Backspace)) takeExit(Exit::Backspace);
  copyPopUpFlag();
  // The clock runs from started, not start, and stops at fim. drawGui divides it by 30, so 450
  // shows as 15.
  if (bet.started == 1 && record.fim == 0) bet.currentTime += rt().tickFactor();
  if (std::lround(rt().fps()) == 30) rt().audio().stop(kSndTurbo);
  advanceColourCycle();
}

void ObjChegada::copyPopUpFlag() {
  for (int l = 1; l <= kLeagues; ++l) {
    // Fetched first, because the variable league declared next hides the function of that name.
    std::string_view kind = league(l)->object;
    const engine::KindFields league(rt(), kind);
    // With no league object in the room, post keeps its last value; with several, the last one
    // wins.
    if (league.present()) bet.post = static_cast<int>(league.get(kLeaguePopUpOpen));
  }
}

void ObjChegada::advanceColourCycle() {
  if (hud.change != 1) return;
  ++hud.timeObj;
  // timeObj was just raised, hence the - 1: frames 1 to 10 give entry 0, and frame 80 gives entry
  // 7 before the count returns to 0.
  hud.obj = kGoalCycle[(hud.timeObj - 1) / 10 % kGoalCycle.size()];
  if (hud.timeObj == kCycleFrames) hud.timeObj = 0;
}

void ObjChegada::draw() {
  drawSelf();
  rt().draw().setHAlign(engine::HAlign::Left);
}

void ObjChegada::keyPressSpace() {
  if (bet.post == 0) takeExit(Exit::Space);
}

void ObjChegada::keyPressEnter() {
  if (mayGoOn()) takeExit(Exit::Enter);
}

void ObjChegada::gameClose() {
  takeExit(Exit::GameClose);
}

// Other code finds these by string, so a renamed entry breaks without an error: readKind on the
// old name gives 0 and writeKind changes nothing.
void ObjChegada::fields(engine::Fields& f) {
  f("choice", settings.choice);
  f("fase", settings.fase);
  f("idioma", settings.idioma);
  f("som", settings.som);
  f("msgs", settings.msgs);
  f("currentFase", settings.currentFase);
  f("rank", settings.rank);
  f("resultados", texts.resultados);
  f("btnVoltar", texts.btnVoltar);
  f("btnNext", texts.btnNext);
  f("backButX2", texts.backButX2);
  f("advButX1", texts.advButX1);
  f("advButY1", texts.advButY1);
  f("advButX2", texts.advButX2);
  f("advButY2", texts.advButY2);
  f("stt_01", texts.stt_01);
  f("stt_02", texts.stt_02);
  f("stt_03", texts.stt_03);
  f("stt_04", texts.stt_04);
  f("stt_05", texts.stt_05);
  f("stt_06", texts.stt_06);
  f("escolha", texts.escolha);
  f("complex", rules.complex);
  f("dir", rules.dir);
  f("vencedor", rules.vencedor);
  f("decide", rules.decide);
  f("decidePoints", editor.decidePoints);
  f("cont", bet.cont);
  f("started", bet.started);
  f("start", bet.start);
  f("currentTime", bet.currentTime);
  f("manChoice", bet.manChoice);
  f("bolaEscolhida", bet.bolaEscolhida);
  f("sprEscolhida", bet.sprEscolhida);
  f("noEscolheu", bet.noEscolheu);
  f("vencedorTest", hud.vencedorTest);
  f("editDecide", editor.editDecide);
  f("confirmDecide", editor.confirmDecide);
  f("mix", bet.mix);
  f("post", bet.post);
  f("showFPS", hud.showFPS);
  f("obj", hud.obj);
  f("timeObj", hud.timeObj);
  f("change", hud.change);
  f("position", record.position);
  f("fuxico", record.fuxico);
  f("fim", record.fim);
  f("vitoria", record.vitoria);
  f("timeVencedor", record.timeVencedor);
  f("timeEscolhido", record.timeEscolhido);
  f("ordem", std::span<std::string>(record.ordem));
  f("img", std::span<int>(record.img));
  f("time", std::span<double>(record.time));
  f("dead", std::span<int>(record.dead));
  f("statRED", record.statRED);
  f("statBLU", record.statBLU);
  f("statYEL", record.statYEL);
  f("statGRE", record.statGRE);
  f("statORA", record.statORA);
  f("statPUR", record.statPUR);
  f("statBLA", record.statBLA);
  f("statWHI", record.statWHI);
  f("statESC", record.statESC);
}

}  // namespace race
