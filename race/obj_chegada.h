#pragma once

#include "engine/instance.h"
#include "race/arrival.h"
#include "race/bet_start.h"
#include "race/decide_editor.h"
#include "race/hud.h"
#include "race/hud_texts.h"
#include "race/progress.h"
#include "race/race_rules.h"
#include "race/stage_title.h"
#include "racers/stage_kinds.h"

namespace race {

enum class Exit;

// The finish line and race controller of a stage room. Its fields are the
// race blackboard: racers, devices and league objects read and write them by
// the names that fields() lists. Each part holds its own, declared beside the
// code that writes it:
//   settings  race/progress.h       read from "info.ini"; the exits (exits.cpp) move the score
//   texts     race/stage_title.h    the screen's texts and button boxes by language
//   rules     race/race_rules.h     written by the league object at its create
//   bet       race/bet_start.h      the bet, the start and the clock (bet_start.cpp, press.cpp)
//   editor    race/decide_editor.h  the points editor (decide_editor.cpp)
//   record    race/arrival.h        arrivals (arrival.cpp) and deaths (devices/obj_morte.cpp),
//                                   shown by results_screen.cpp
//   hud       race/hud.h            the head-up display's own state (hud.cpp, debug_view.cpp)
class ObjChegada : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kChegada.name;
  static constexpr int kPlaces = RaceRecord::kPlaces;

  StageSettings settings;
  ScreenTexts texts;
  RaceRules rules;
  BetClock bet;
  EditorState editor;
  RaceRecord record;
  HudState hud;

  void create() override;
  void step() override;
  void draw() override;
  void drawGui() override;
  void globalLeftPress() override;
  void keyPressEnter() override;
  void keyPressSpace() override;
  void keyPressInsert() override;
  void gameClose() override;
  void fields(engine::Fields& f) override;

  // The finish line meets a racer (every frame of contact).
  void arrive(engine::Instance& racer);

  // Ends the race once every racer present is out (arrived or dead) and
  // judges the bet once. Runs at every arrival and in every step, so a race
  // whose last racer out dies also ends and is judged.
  void settleRaceEnd();

 private:
  void loadSettings();
  void countRacers();
  void advanceColourCycle();
  void copyPopUpFlag();
  void judgeAtRaceEnd();

  // Exits: only the first one of a frame acts, so two presses in one frame
  // never settle the score twice.
  void takeExit(Exit exit);
  int stagePlayed() const;
  bool mayGoOn() const;
  void prepareNextStage();
  bool exited_ = false;
  bool judged_ = false;

  // Press handling pieces.
  void pressResultsButtons(double px, double py);
  void pressDecideEditor(double px, double py);
  void pressRacerSlot(double px, double py);
  void pressStartButton(double px, double py);
  void startRace();
  void setDepthsAfterSlotPress(int pressed);

  // Drawing pieces.
  void drawDebugLine();
  void drawRacerSlots();
  void drawResults();
  void drawDecideEditor();
  void drawChosenPanel();
  void drawTitleAndGoal();
  void drawNotice();
  HudTexts hudTexts_;
};

}  // namespace race
