#pragma once

#include "engine/instance.h"

namespace race {

// The racer moves along heading h at its own speed attribute, unscaled (its
// step rescales it by the tick), and takes h as its heading.
void head(engine::Instance& racer, int h);
// The racer stands: speed 0, direction 0.
void halt(engine::Instance& racer);

// Colour index 1 to 8 of a racer instance (object number 10 + index); 0 for
// anything else.
int colourIndexOf(const engine::Instance& inst);

}  // namespace race
