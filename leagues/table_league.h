#pragma once

#include "leagues/league_object.h"
#include "leagues/league_table.h"

namespace leagues {

// The league object of every league: its stages are all in its table, and
// each league's kind is one of these made with that league's table.
class TableLeague : public LeagueObject {
 public:
  explicit TableLeague(const LeagueTable& table) : table_(table) {}

 protected:
  const LeagueTable& table() const { return table_; }

  int leagueNumber() const override { return table().number; }
  void drawRacers(int stage, Dice& dice) override;
  void writeDevices(int stage) override;
  StageRules rules(int stage) const override;
  const PopUp* popUp(int stage) const override;
  bool setsLearningLimits() const override { return table().limitPass; }
  bool hasPopUps() const override { return table().hasPopUps(); }

 private:
  int racersInRoom() const;
  void writeElbowRows(const std::vector<ElbowRow>& rows) const;

  const LeagueTable& table_;
};

}  // namespace leagues
