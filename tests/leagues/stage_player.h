#pragma once

#include <vector>

#include "app/game.h"
#include "tests/leagues/league_world.h"

namespace leagues::testing {

// What a player does to start a stage, as a script: pages the tutorial
// pop-up away with Enter, bets on a racer (RED unless told) and, in a stage
// with a points pool,
// opens the points editor, spends the whole pool and confirms, then presses
// Start.
struct StagePlan {
  int pages = 0;   // pop-up pages to turn and close; 0: none opens
  int racers = 8;  // the layout of the racer slots
  int level = 1;   // attribute level: the editor's rows
  bool decide = false;
  int colour = 1;  // the racer bet on
  // Where the last arrival wins, the pool buys little speed, so the racer
  // bet on is slow but still finishes.
  bool slow = false;
  // The first frame the player acts in: a stage that draws its racers
  // distinct builds its room again until they are, losing what came before.
  long firstFrame = 2;
};
struct StageScript {
  std::vector<app::ScriptEvent> events;
  long startFrame = 0;  // the frame of the press on Start
};
StageScript playStage(const StagePlan& plan);

// The end of a race as the race controller holds it.
struct RaceEnd {
  bool ended = false;
  long frames = 0;  // from the room's start to the end
  int deaths = 0;
  int vencedor = 0;
  bool won = false;
  int winner = 0;           // colour index of the racer in the winning place
  std::vector<int> places;  // every racer's place, by colour index from 1
};
// Runs the stage until its race ends, at most `cap` frames.
RaceEnd raceToTheEnd(LeagueWorld& w, long cap);

}  // namespace leagues::testing
