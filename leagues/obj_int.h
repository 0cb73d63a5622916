#pragma once

#include "leagues/table_league.h"

namespace leagues {

// The league object of the Intermediate league, stages 11 to 20: paintings
// from the first stage, attribute boxes, then police officers.
class ObjInt : public TableLeague {
 public:
  static constexpr const char* kKind = "obj_Int";

 protected:
  const LeagueTable& table() const override;
};

}  // namespace leagues
