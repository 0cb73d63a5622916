#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "tests/leagues/league_world.h"

namespace leagues::testing {

// A player's way through a stage room entered from the selection screen:
// Enter until the tutorial pop-up has closed, a bet on one racer, the start,
// and, once the race is known to end at some frame, one key after it.
struct StagePlay {
  StageOf stage;
  int pages = 0;   // Enter presses that page the pop-up away
  int colour = 1;  // the racer bet on
  int racers = 0;  // the stage's racers, for the slot to press
  std::optional<long> keyFrame;
  engine::Key key = engine::Key::Enter;

  std::vector<app::ScriptEvent> script() const;
  long startFrame() const;
};

// How the race ran, read from the race controller once it had ended.
struct RaceEnd {
  long frame = 0;  // the frame in which the race ended; 0: it did not within the cap
  int vitoria = 0;
  int winner = 0;           // colour index of the racer in the winning place
  std::vector<int> places;  // by colour index from 1: every racer's place
  int manChoice = 0;
};

// Runs `w` until the race ends or `capFrames` have passed.
RaceEnd raceToTheEnd(LeagueWorld& w, long capFrames);

int colourOfWord(const std::string& word);

}  // namespace leagues::testing
