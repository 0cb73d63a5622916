#pragma once

namespace race {

// The race rules: the stage's league object writes them at its create, by
// name, over these defaults.
struct RaceRules {
  int complex = 1;   // attribute level 1 to 5
  int dir = 0;       // the heading every racer starts in
  int vencedor = 0;  // the winning place; each death lowers it by one
  int decide = 0;    // 1: the points editor is offered before the start
};

}  // namespace race
