#pragma once

#include "engine/random.h"
#include "leagues/draw_kinds.h"

namespace leagues::testing {

// The game's generator, drawn from as a league object draws.
class RandomDice : public Dice {
 public:
  explicit RandomDice(engine::Random& random) : random_(random) {}
  int roll(int lo, int hi) override { return lo + random_.irandom(hi - lo); }

 private:
  engine::Random& random_;
};

}  // namespace leagues::testing
