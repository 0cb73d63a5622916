#include "race/progress.h"

#include <algorithm>
#include <array>
#include <limits>

namespace race {
namespace {

constexpr std::array<League, kLeagues> kLeagueTable{{
    {1, "obj_Ini", "fase_initial", 100},
    {2, "obj_Int", "fase_intermediate", 90},
    {3, "obj_Ave", "fase_average", 80},
    {4, "obj_Semi", "fase_semiprofessional", 70},
    {5, "obj_Pro", "fase_professional", 60},
    {6, "obj_Adv", "fase_advanced", 50},
    {7, "obj_Ext", "fase_extreme", 40},
    {8, "obj_Leg", "fase_legendary", 35},
}};

// Leaving the very first stage costs most: it is the frontier only on a new game.
constexpr int kFirstStagePenalty = 1000;

// The score only ever goes down, and then stays as low as an int allows
// instead of wrapping round to the top.
int lowered(int rank, int penalty) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  return rank < kLowest + penalty ? kLowest : rank - penalty;
}

int advanced(int currentFase) {
  return currentFase < std::numeric_limits<int>::max() ? currentFase + 1 : currentFase;
}

}  // namespace

const League* league(int choice) {
  if (choice < 1 || choice > kLeagues) return nullptr;
  return &kLeagueTable[choice - 1];
}

int rankPenalty(int choice, int fase) {
  const League* l = league(choice);
  if (!l) return 0;
  return choice == 1 && fase == 1 ? kFirstStagePenalty : l->penalty;
}

Progress exitSettlement(Progress p, int choice, int fase, Outcome o) {
  if (!isFrontier(choice, fase, p.currentFase)) return p;
  if (!o.won) {
    p.rank = lowered(p.rank, rankPenalty(choice, fase));
  } else if (o.ended) {
    p.currentFase = advanced(p.currentFase);
  }
  return p;
}

Progress restartPenalty(Progress p, int choice, int fase) {
  if (isFrontier(choice, fase, p.currentFase)) p.rank = lowered(p.rank, rankPenalty(choice, fase));
  return p;
}

Progress frontierAdvance(Progress p, int choice, int fase) {
  if (isFrontier(choice, fase, p.currentFase)) p.currentFase = advanced(p.currentFase);
  return p;
}

Progress mergedProgress(Progress onFile, Progress before, Progress after) {
  const long long change = static_cast<long long>(after.rank) - before.rank;
  const long long rank = std::clamp<long long>(
      onFile.rank + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return {std::max(onFile.currentFase, after.currentFase), static_cast<int>(rank)};
}

IniWrites continuationWrites(int choice, int stagePlayed, int currentFase) {
  IniWrites w{{"msgs", 0}, {"contador", 1}, {"quant", 1}, {"numb", 1}};
  const League* l = league(choice);
  if (stagePlayed < kLastStage) {
    if (l) w.emplace_back(std::string(l->counterKey), stagePlayed + 1);
    w.emplace_back("gamb", 2);
  } else if (l && choice < kLeagues) {
    const League* next = league(choice + 1);
    w.emplace_back("choice", choice + 1);
    if (next) w.emplace_back(std::string(next->counterKey), 1);
    w.emplace_back("gamb", 2);
  } else {
    w.emplace_back("choice", kLeagues);
    w.emplace_back(std::string(league(kLeagues)->counterKey), kLastStage);
    w.emplace_back("gamb", 3);
  }
  w.emplace_back("currentFase", currentFase);
  return w;
}

}  // namespace race
