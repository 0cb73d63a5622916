#pragma once

#include <array>
#include <string>

namespace race {

// The result record that arrivals (race/arrival.cpp) and deaths write and the
// results screen shows. Arrays of places count from 1; slot 0 stays unused.
struct RaceRecord {
  static constexpr int kPlaces = 8;

  int position = 0;  // places taken by arrivals
  int fuxico = 0;    // racers out, arrived or dead
  int fim = 0;
  int vitoria = 0;
  double timeVencedor = 0;
  double timeEscolhido = 0;
  std::array<std::string, kPlaces + 1> ordem{};
  std::array<int, kPlaces + 1> img{};  // icon sprite number, 79 + colour index; 0 empty
  std::array<double, kPlaces + 1> time{};
  std::array<int, kPlaces + 1> dead{};
  int statRED = 0, statBLU = 0, statYEL = 0, statGRE = 0;
  int statORA = 0, statPUR = 0, statBLA = 0, statWHI = 0;
  int statESC = 0;  // 1 once the chosen racer is dead

  // Death flag of the racer of colour index 1 to 8.
  int& deathFlag(int colourIndex);
  int deathFlag(int colourIndex) const;
};

}  // namespace race
