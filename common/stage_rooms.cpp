/*
 * Converts stages to room names and back. The way back builds every valid name and compares, so
 * both directions share one format.
 */
#include "common/stage_rooms.h"

#include <cstdio>

#include "common/leagues.h"

namespace common {

std::string stageRoom(StageId id) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", id.stage);
  return "room_" + std::string(kLeagues[id.league - 1].code) + "_" + number;
}

// The match is exact: room_Ini_1, without its zero, gives nothing.
std::optional<StageId> stageOfRoom(std::string_view room) {
  for (int league = 1; league <= kLeagueCount; ++league)
    for (int stage = 1; stage <= kStagesPerLeague; ++stage)
      if (room == stageRoom({league, stage})) return StageId{league, stage};
  return std::nullopt;
}

StageId stagePlayedIn(std::string_view room, StageId stored) {
  return stageOfRoom(room).value_or(stored);
}

}  // namespace common
