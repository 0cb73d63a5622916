#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/leagues.h"
#include "common/stage_rooms.h"

namespace frontend {

using common::kLeagueCount;
using common::kLeagues;
using common::kStagesPerLeague;
using common::League;
inline constexpr int kColumnsPerPage = 3;

// Hand-edited values outside the ranges count as the nearest valid league or
// stage, so that they never index past a table or name a room that is not there.
inline int nearestLeague(int league) {
  return std::clamp(league, 1, kLeagueCount);
}
inline int nearestStage(int stage) {
  return std::clamp(stage, 1, kStagesPerLeague);
}

inline const League& league(int number) {
  return kLeagues[nearestLeague(number) - 1];
}

// Page 1 holds leagues 1 to 3, page 2 leagues 4 to 6, page 3 leagues 7 and 8.
inline int pageOf(int league) {
  return (nearestLeague(league) - 1) / kColumnsPerPage + 1;
}
inline int columnOf(int league) {
  return (nearestLeague(league) - 1) % kColumnsPerPage + 1;
}
// The league in a column of a page, or 0 for the empty third column of page 3.
inline int leagueAt(int page, int column) {
  const int l = kColumnsPerPage * (page - 1) + column;
  return l <= kLeagueCount ? l : 0;
}

inline int globalStage(int league, int stage) {
  return stage + kStagesPerLeague * (league - 1);
}

// The stage's room, a league or stage out of range taken as the nearest.
std::string stageRoom(int league, int stage);

using common::StageId;
using common::stageOfRoom;

}  // namespace frontend
