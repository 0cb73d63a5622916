#pragma once

#include "leagues/table_league.h"

namespace leagues {

// The league object of the Professional league, stages 41 to 50: the
// rotating elbow, which routes racers by their order of arrival, in every
// stage, and the teleport in the last.
class ObjPro : public TableLeague {
 public:
  static constexpr const char* kKind = "obj_Pro";

 protected:
  const LeagueTable& table() const override;
};

}  // namespace leagues
