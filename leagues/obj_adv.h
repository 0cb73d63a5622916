#pragma once

#include "leagues/table_league.h"

namespace leagues {

// The league object of the Advanced league, stages 51 to 60: all eight
// racers against respawn points, teleports and rotating elbows, and from
// stage 7 racers that learn from their failures during the race.
class ObjAdv : public TableLeague {
 public:
  static constexpr const char* kKind = "obj_Adv";

 protected:
  const LeagueTable& table() const override;
};

}  // namespace leagues
