#pragma once

#include "leagues/table_league.h"

namespace leagues {

// The league object of the Semiprofessional league, stages 31 to 40: eight
// racers with caution in play, road crossings everywhere, the first points
// pools.
class ObjSemi : public TableLeague {
 public:
  static constexpr const char* kKind = "obj_Semi";

 protected:
  const LeagueTable& table() const override;
};

}  // namespace leagues
