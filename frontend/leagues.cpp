#include "frontend/leagues.h"

#include <cstdio>

namespace frontend {

std::string stageRoom(int league, int stage) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", nearestStage(stage));
  return "room_" + std::string(frontend::league(league).code) + "_" + number;
}

std::optional<StageId> stageOfRoom(std::string_view room) {
  for (const League& l : kLeagues)
    for (int n = 1; n <= kStagesPerLeague; ++n)
      if (room == stageRoom(l.number, n)) return StageId{l.number, n};
  return std::nullopt;
}

}  // namespace frontend
