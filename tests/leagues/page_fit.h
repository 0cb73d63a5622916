#pragma once

#include <cstddef>

#include "tests/leagues/league_world.h"

namespace leagues::testing {

// A page longer than this crowds the panel, however well it fits.
inline constexpr std::size_t kMostLinesOfAPage = 4;

// Turns every page of a stage's pop-up, by Enter or by a press, one turn
// every other frame, and checks that each page as the game draws it lies
// inside the pop-up panel, in the language `idioma`.
void expectEveryPageInsideThePanel(StageOf stage, int pages, int idioma, bool byEnter);

}  // namespace leagues::testing
