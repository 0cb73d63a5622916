#pragma once

#include "leagues/league_object.h"

namespace leagues {

// The league object of the Initial league, the first ten stages: it teaches
// the game with speed and luck alone, from two fixed racers to all eight.
class ObjIni : public LeagueObject {
 public:
  static constexpr const char* kKind = "obj_Ini";

 protected:
  int leagueNumber() const override;
  void drawRacers(int stage, Dice& dice) override;
  StageRules rules(int stage) const override;
  const PopUp* popUp(int stage) const override;
  std::string_view mazePicture(int stage) const override;
};

}  // namespace leagues
