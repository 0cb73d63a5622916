#pragma once

#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "leagues/draw_kinds.h"
#include "leagues/draw_steps.h"
#include "leagues/league_table.h"
#include "tests/leagues/stage_facts.h"

namespace leagues::testing {

// The game's generator, drawn from as a league object draws.
class RandomDice : public Dice {
 public:
  explicit RandomDice(engine::Random& random) : random_(random) {}
  int roll(int lo, int hi) override { return lo + random_.irandom(hi - lo); }

 private:
  engine::Random& random_;
};

// One build of a stage's league object: one reseed, then the stage's draws.
inline std::vector<RacerDraw> drawWithSeed(const LeagueTable& league, int stage,
                                           std::uint64_t seed) {
  engine::Random random(seed);
  random.reseed();
  RandomDice dice(random);
  return drawStage(league.stage(stage)->draws, stageMaze(league.number, stage).racers, dice);
}

}  // namespace leagues::testing
