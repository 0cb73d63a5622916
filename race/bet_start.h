#pragma once

#include <string>

namespace race {

// The bet and the clock, kept by the presses of race/bet_start.cpp and the
// controller's step.
struct BetClock {
  int cont = 0;  // racers present
  int started = 0;
  int start = 0;  // 1 once the racers are released
  double currentTime = 0;
  int manChoice = 0;      // colour index of the chosen racer, 0 none
  int bolaEscolhida = 0;  // object number of the chosen racer (10 + colour index), 0 none
  std::string sprEscolhida;
  int noEscolheu = 0;  // 1 while the choose-a-racer notice is open
  int mix = 0;         // 1 when the room holds attribute boxes
  int post = 0;        // the league's tutorial pop-up flag, copied each step
};

}  // namespace race
