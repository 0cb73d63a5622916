#include <algorithm>
#include <iostream>

#include "common/language.h"
#include "engine/runtime.h"
#include "frontend/language_choice.h"
#include "frontend/obj_select_fases.h"
#include "race/progress.h"

namespace frontend {

namespace {

void writeCounters(engine::IniStore::Session& ini, const ObjSelectFases& screen) {
  for (const League& l : kLeagues) ini.write(l.counter, screen.counter(l.number));
}

// The screen changes neither the score nor the frontier: what another copy of
// the game or a hand edit put in the file since the screen read it stays.
void writeProgress(engine::IniStore::Session& ini, ObjSelectFases& screen, bool withRank) {
  screen.currentFase = std::max(ini.readInt("currentFase", screen.currentFase), screen.currentFase);
  ini.write("currentFase", screen.currentFase);
  if (!withRank) return;
  screen.rank = ini.readInt("rank", screen.rank);
  ini.write("rank", screen.rank);
}

}  // namespace

void ObjSelectFases::loadProgress() {
  auto ini = rt().ini().open();
  choice = nearestLeague(ini.readInt("choice", 1));
  for (const League& l : kLeagues) counter(l.number) = nearestStage(ini.readInt(l.counter, 1));
  idioma = normalisedIdioma(common::readIdioma(ini));
  som = ini.readInt("som", 1);
  gamb = ini.readInt("gamb", kCommandNone);
  currentFase = race::storedFrontier(ini.readInt("currentFase", 1));
  rank = ini.readInt("rank", 0);
}

void ObjSelectFases::chooseLanguage() {
  const common::Language lang = languageOf(idioma);
  const bool portuguese = lang == common::Language::Portuguese;
  phases = portuguese ? "FASE " : "STAGE ";
  brokenStage_ = portuguese ? "ESTA FASE NÃO PODE SER JOGADA: FALTAM ARQUIVOS DO JOGO.\n"
                              "REINSTALE OU RECOMPILE O JOGO."
                            : "THIS STAGE CANNOT BE PLAYED: SOME OF THE GAME'S FILES ARE MISSING.\n"
                              "REINSTALL OR REBUILD THE GAME.";
  chooseBackButton(lang);
  for (const League& l : kLeagues)
    titles_[l.number - 1] = common::pick(lang, l.titlePortuguese, l.titleEnglish);
}

void ObjSelectFases::leavingSave() {
  auto ini = rt().ini().open();
  ini.write("choice", choice);
  writeCounters(ini, *this);
  writeProgress(ini, *this, true);
}

void ObjSelectFases::entrySave(std::optional<int> league) {
  auto ini = rt().ini().open();
  ini.write("choice", choice);
  if (league) ini.write("fase", counter(*league));
  writeCounters(ini, *this);
  writeProgress(ini, *this, false);
}

// A won race stored the next stage with the command; entering it needs no
// unlock test, since the race raised the frontier before it wrote.
void ObjSelectFases::obeyContinuation() {
  if (continuationDone_) return;
  if (gamb == kCommandNextStage) {
    continuationDone_ = true;
    rt().ini().open().write("gamb", kCommandNone);
    {
      auto ini = rt().ini().open();
      ini.write("choice", choice);
      ini.write("fase", counter(choice));
      writeCounters(ini, *this);
    }
    enterStage(choice, counter(choice));
  } else if (gamb == kCommandCredits) {
    continuationDone_ = true;
    rt().ini().open().write("gamb", kCommandNone);
    rt().gotoRoom("room_Credits");
  }
}

// Every stage has its room, so one that cannot be built means damaged or
// partial game data: the player is told on the screen, the terminal says what
// is missing, and the player stays here.
void ObjSelectFases::enterStage(int league, int stage) {
  const auto problem = rt().gotoRoomIfBuildable(stageRoom(league, stage));
  if (!problem) return;
  notice = brokenStage_;
  std::cerr << "pardelume: stage " << stage << " of the " << frontend::league(league).titleField
            << " league cannot be played: " << problem->plain() << ". " << engine::kIncompleteData
            << "\n";
}

}  // namespace frontend
