#pragma once

#include "leagues/league_object.h"
#include "leagues/league_table.h"

namespace leagues {

// A league object whose stages are all in its table: the league itself only
// names its kind and its table.
class TableLeague : public LeagueObject {
 protected:
  virtual const LeagueTable& table() const = 0;

  int leagueNumber() const override { return table().number; }
  void drawRacers(int stage, Dice& dice) override;
  void writeDevices(int stage) override;
  StageRules rules(int stage) const override;
  const PopUp* popUp(int stage) const override;
  std::string_view mazePicture(int stage) const override;
  bool setsLearningLimits() const override { return table().limitPass; }

 private:
  void writeRespawnPoint(const RespawnPoint& p) const;
  void writeElbowRows(const std::vector<ElbowRow>& rows) const;
};

}  // namespace leagues
