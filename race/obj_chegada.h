#pragma once

#include <array>
#include <string>

#include "engine/instance.h"
#include "race/hud_texts.h"

namespace race {

enum class Exit;

// The finish line and race controller of a stage room. Its fields are the
// race blackboard: racers, devices and league objects read and write them by
// these names. Arrays of places count from 1; slot 0 stays unused.
class ObjChegada : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Chegada";
  static constexpr int kPlaces = 8;

  // Settings and progress, loaded from "info.ini" at create.
  int choice = 1;
  int fase = 1;
  int idioma = 1;
  int som = 1;
  int msgs = 0;
  int currentFase = 1;
  int rank = 0;

  // Language-dependent texts, images and button boxes.
  std::string resultados;
  std::string btnVoltar;
  std::string btnNext;
  int backButX2 = 0;
  int advButX1 = 0, advButY1 = 0, advButX2 = 0, advButY2 = 0;
  std::string stt_01, stt_02, stt_03, stt_04, stt_05, stt_06;
  std::string escolha;

  // Race rules, overwritten by the league object at its create.
  int complex = 1;
  int dir = 0;
  int vencedor = 0;
  int decide = 0;
  int decidePoints = 0;

  // Race state.
  int cont = 0;
  int started = 0;
  int start = 0;
  double currentTime = 0;
  int manChoice = 0;
  int bolaEscolhida = 0;  // object number of the chosen racer (10 + colour index), 0 none
  std::string sprEscolhida;
  int noEscolheu = 0;
  int vencedorTest = 0;
  int editDecide = 0;
  int confirmDecide = 0;
  int mix = 0;
  int post = 0;
  int showFPS = 0;
  int obj = 0;  // goal label tint, blue-green-red
  int timeObj = 0;
  int change = 1;

  // Result record and outcome.
  int position = 0;
  int fuxico = 0;
  int fim = 0;
  int vitoria = 0;
  double timeVencedor = 0;
  double timeEscolhido = 0;
  std::array<std::string, kPlaces + 1> ordem{};
  std::array<int, kPlaces + 1> img{};  // icon sprite number, 79 + colour index; 0 empty
  std::array<double, kPlaces + 1> time{};
  std::array<int, kPlaces + 1> dead{};
  int statRED = 0, statBLU = 0, statYEL = 0, statGRE = 0;
  int statORA = 0, statPUR = 0, statBLA = 0, statWHI = 0;
  int statESC = 0;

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

  // Death flag of the racer of colour index 1 to 8.
  int& deathFlag(int colourIndex);

 private:
  void loadSettings();
  void setLanguage();
  void countRacers();
  void advanceColourCycle();
  void copyPopUpFlag();
  void judgeAtRaceEnd();

  // Exits: only the first one of a frame acts, so two presses in one frame
  // never settle the score twice.
  void takeExit(Exit exit);
  int stagePlayed() const;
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
