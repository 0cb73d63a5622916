#pragma once

#include "tests/leagues/league_world.h"

namespace leagues::testing {

// Turns every page of a stage's pop-up, by Enter or by a press, one turn
// every other frame, and checks that each page as the game draws it lies
// inside the pop-up panel, in the language `idioma`.
void expectEveryPageInsideThePanel(StageOf stage, int pages, int idioma, bool byEnter);

}  // namespace leagues::testing
