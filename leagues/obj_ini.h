#pragma once

#include "leagues/table_league.h"

namespace leagues {

// The league object of the Initial league, the first ten stages: it teaches
// the game with speed and luck alone, from two fixed racers to all eight.
class ObjIni : public TableLeague {
 public:
  static constexpr const char* kKind = "obj_Ini";

 protected:
  const LeagueTable& table() const override;
};

}  // namespace leagues
