#include "frontend/leagues.h"

#include <cstdio>

namespace frontend {

std::string stageRoom(int league, int stage) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", nearestStage(stage));
  return "room_" + std::string(frontend::league(league).code) + "_" + number;
}

}  // namespace frontend
