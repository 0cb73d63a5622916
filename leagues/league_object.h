#pragma once

#include <string>
#include <string_view>

#include "common/language.h"
#include "engine/instance.h"
#include "engine/named_fields.h"
#include "leagues/pop_up.h"
#include "leagues/stage_rules.h"

namespace leagues {

class Dice;

// What every league object shares. The league object is the last instance of
// its stage room: its create makes the room one stage of its league (racers'
// attributes, device settings, race rules) and opens the stage's tutorial
// pop-up while the tutorial flag is clear; its pager turns the pop-up's pages
// on a press or Enter; its draw paints the room's maze picture. A league adds
// only its number and its tables, through the hooks below.
class LeagueObject : public engine::Instance {
 public:
  int fase = 1;      // the stage played: the room's own, or "fase" in another room
  int idioma = 1;    // the language of the pop-up pages, from "idioma"
  std::string text;  // the page shown

  void create() override;
  void globalLeftPress() override { turnPage(PagerPath::Press); }
  void keyPressEnter() override { turnPage(PagerPath::Enter); }
  void draw() override;
  void drawGui() override;
  void fields(engine::Fields& f) override;

  const PopUpState& popUpState() const { return popUp_; }

 protected:
  virtual int leagueNumber() const = 0;
  // The racers' attributes of stage 1 to 10, racer by racer in colour order.
  virtual void drawRacers(int stage, Dice& dice) = 0;
  // Settings of the stage's devices, written to every instance of each kind.
  virtual void writeDevices(int stage) { (void)stage; }
  virtual StageRules rules(int stage) const = 0;
  virtual const PopUp* popUp(int stage) const = 0;  // nullptr: the stage has none
  // Leagues that play learning from their first stage set every racer's
  // learning threshold from its drawn intelligence.
  virtual bool setsLearningLimits() const { return false; }
  // A league without pop-ups in any stage holds no pager fields at all.
  virtual bool hasPopUps() const { return true; }

  engine::KindFields racer(int colourIndex) const;
  engine::KindFields chegada() const;

 private:
  void readSettings();
  void attributePass(Dice& dice);
  void limitPass();
  void rulesPass();
  void turnPage(PagerPath path);
  void showPage(PagerPath path);
  void saveTutorialFlag();
  bool tutorialFlagClear() const;
  common::Language language() const { return common::languageOf(idioma); }

  PopUpState popUp_;
};

}  // namespace leagues
