#pragma once

#include "leagues/table_league.h"

namespace leagues {

// The league object of the Average league, stages 21 to 30: police officers
// from the first stage, then road crossings and a race the last arrival wins.
class ObjAve : public TableLeague {
 public:
  static constexpr const char* kKind = "obj_Ave";

 protected:
  const LeagueTable& table() const override;
};

}  // namespace leagues
