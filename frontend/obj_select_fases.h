#pragma once

#include <array>
#include <optional>
#include <string>

#include "frontend/help_host.h"
#include "frontend/leagues.h"

namespace frontend {

// The stage selection screen: the eight leagues three to a page, one stage of
// each shown and chosen with arrows, the unlock rule, and the continuation
// that a won race leaves for it. It works on its own copy of the progress and
// writes it back when it leaves, enters a stage or the game ends.
class ObjSelectFases : public HelpHost {
 public:
  static constexpr const char* kKind = "obj_SelectFases";

  void create() override;
  void step() override;
  void globalLeftPress() override;
  void gameClose() override;
  void draw() override;
  void fields(engine::Fields& f) override;

  // The stage counter of a league (1 to 8).
  int& counter(int league) { return counters_[nearestLeague(league) - 1]; }
  int counter(int league) const { return counters_[nearestLeague(league) - 1]; }
  bool unlocked(int league, int stage) const { return globalStage(league, stage) <= currentFase; }
  int page() const { return pageOf(choice); }

  int choice = 1;
  int currentFase = 1;
  int rank = 0;
  int idioma = 1;
  int som = 1;
  int gamb = 1;  // what a won race left for this screen to do, one of:
  static constexpr int kCommandNone = 1, kCommandNextStage = 2, kCommandCredits = 3;
  std::string phases;
  // Shown when a stage cannot be entered, until the next press; empty
  // otherwise.
  std::string notice;

 private:
  // Progress (select_fases_progress.cpp).
  void loadProgress();
  void chooseLanguage();
  void leavingSave();
  // A column without a league (page 3, column 3) saves no "fase".
  void entrySave(std::optional<int> league);
  void obeyContinuation();
  void enterStage(int league, int stage);

  // Presses (obj_select_fases.cpp).
  void pressPageArrows(double x, double y);
  void pressStageArrows(double x, double y, int page);
  void pressPanels(double x, double y, int page);

  // Drawing (select_fases_draw.cpp).
  void drawColumnFrames(int page);
  void drawColumnContents(int page);
  void drawThumbnail(int league, double x);
  void drawTitle(const std::string& title, double centre);
  void drawNotice();

  std::array<int, kLeagueCount> counters_{1, 1, 1, 1, 1, 1, 1, 1};
  std::array<std::string, kLeagueCount> titles_;
  std::string brokenStage_;  // the notice of a stage that cannot be entered
  // The command is obeyed once per visit, also when its stage room is not
  // there and the screen stays.
  bool continuationDone_ = false;
};

}  // namespace frontend
