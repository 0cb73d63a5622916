#pragma once

namespace leagues {

// Every league has ten stages, 1 to 10; a stage number outside them matches
// no row of a league table.
inline constexpr int kStages = 10;
inline constexpr bool isStage(int fase) {
  return fase >= 1 && fase <= kStages;
}

// The race rules that a stage writes on the race controller.
struct StageRules {
  int complex = 1;   // attribute level 1 to 5
  int dir = 0;       // start heading, 1 down, 2 left, 3 up, 4 right
  int vencedor = 1;  // winning place: 1 first arrival, 8 last
  int decide = 0;    // 1 in a stage with a points pool
  int decidePoints = 0;
};

}  // namespace leagues
