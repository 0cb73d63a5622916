/*
 * Clamps both numbers before naming the room, so stage 0 becomes 1.
 */
#include "frontend/leagues.h"

namespace frontend {

std::string stageRoom(int league, int stage) {
  return common::stageRoom({nearestLeague(league), nearestStage(stage)});
}

}  // namespace frontend
