#include "race/progress.h"

#include <algorithm>
#include <array>
#include <limits>

namespace race {
namespace {

// Points lost leaving the frontier stage without a won bet (stage 2 onward),
// by league.
constexpr std::array<int, kLeagues> kFrontierPenalty{100, 90, 80, 70, 60, 50, 40, 35};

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

int rankPenalty(int choice, int fase) {
  const League* l = league(choice);
  if (!l) return 0;
  return choice == 1 && fase == 1 ? kFirstStagePenalty : kFrontierPenalty[choice - 1];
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

std::optional<common::StageId> stageAfterWin(int choice, int stagePlayed) {
  if (stagePlayed < kLastStage) return common::StageId{choice, stagePlayed + 1};
  if (league(choice) && choice < kLeagues) return common::StageId{choice + 1, 1};
  return std::nullopt;
}

IniWrites continuationWrites(int choice, int stagePlayed, int currentFase) {
  IniWrites w{{"msgs", 0}, {"contador", 1}, {"quant", 1}, {"numb", 1}};
  const std::optional<common::StageId> next = stageAfterWin(choice, stagePlayed);
  if (next && next->league == choice) {
    if (league(choice)) w.emplace_back(std::string(league(choice)->counter), next->stage);
    w.emplace_back("gamb", 2);
  } else if (next) {
    w.emplace_back("choice", next->league);
    w.emplace_back(std::string(league(next->league)->counter), 1);
    w.emplace_back("gamb", 2);
  } else {
    w.emplace_back("choice", kLeagues);
    w.emplace_back(std::string(league(kLeagues)->counter), kLastStage);
    w.emplace_back("gamb", 3);
  }
  w.emplace_back("currentFase", currentFase);
  return w;
}

}  // namespace race
