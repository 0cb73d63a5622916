#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/game.h"
#include "leagues/stage_rules.h"
#include "tests/leagues/league_world.h"

namespace leagues::testing {

// What a player does in a stage room before its race: pages any pop-up away
// with Enter, bets on one racer, spends the whole pool on it in a decide stage
// (edit, arrows, confirm) and presses Start.
struct PlayerPlan {
  int colour = 1;      // the racer bet on
  int racers = 8;      // the room's layout
  int popUpPages = 0;  // Enters before the bet: pages turned and the close
  StageRules rules;    // the stage's level and pool
  // Spends the pool on speed first, up to this value, then evenly; 0: evenly.
  int speedFirst = 0;
};
std::vector<app::ScriptEvent> playerScript(const PlayerPlan& plan);
// The frame after which the player's script has started the race.
long startFrame(const PlayerPlan& plan);

// How the race went, read when it ended (or when it ran out of frames).
struct RaceEnd {
  bool ended = false;
  long frame = 0;    // the frame in which the race ended
  int winner = 0;    // colour index of the racer in the winning place
  bool won = false;  // the race controller's judgement of the bet
};
// Runs the world until the race ends, at most `capFrames` frames.
RaceEnd raceToTheEnd(LeagueWorld& w, long capFrames);

}  // namespace leagues::testing
