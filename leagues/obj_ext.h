#pragma once

#include "leagues/table_league.h"

namespace leagues {

// The league object of the Extreme league, stages 61 to 70: every attribute
// in play and learning in every race. It opens no pop-up, so the race
// controller never waits for one.
class ObjExt : public TableLeague {
 public:
  static constexpr const char* kKind = "obj_Ext";

 protected:
  const LeagueTable& table() const override;
  bool hasPopUps() const override { return false; }
};

}  // namespace leagues
