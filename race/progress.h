#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/leagues.h"
#include "common/stage_rooms.h"

namespace race {

// The settings a stage room reads from "info.ini" at its create; the exits
// (race/exits.cpp) move the frontier and the score. A stage room plays its
// own league and stage for its whole life, restarts included.
struct StageSettings {
  int choice = 1;  // the room's league, or "choice" in another room
  int fase = 1;    // the room's stage, or "fase" in another room
  int idioma = 1;
  int som = 1;
  int msgs = 0;
  int currentFase = 1;
  int rank = 0;
};

// The unlock frontier and the score: stages unlock one at a time, and leaving
// or restarting the furthest unlocked stage without a won bet costs points.
using common::League;
inline constexpr int kLeagues = common::kLeagueCount;
inline constexpr int kLastStage = common::kStagesPerLeague;

// League by number 1 to 8; nullptr outside that range.
inline const League* league(int choice) {
  return common::leagueOf(choice);
}

// Wide, so that a hand-edited league or stage far out of range cannot overflow.
inline long long globalStage(int choice, int fase) {
  return fase + 10 * (static_cast<long long>(choice) - 1);
}
// The frontier as stored: one below 1 (a hand edit) reads as 1, so that
// Initial 1 always opens.
inline int storedFrontier(int currentFase) {
  return std::max(currentFase, 1);
}
inline bool isFrontier(int choice, int fase, int currentFase) {
  return globalStage(choice, fase) == currentFase;
}
// Points that leaving the frontier stage without a won bet costs (positive).
int rankPenalty(int choice, int fase);

// A race's outcome as the exits see it.
struct Outcome {
  bool won = false;    // vitoria
  bool ended = false;  // fim
};

struct Progress {
  int currentFase = 1;
  int rank = 0;
};

// Backspace, Back, Space, closing the game.
Progress exitSettlement(Progress p, int choice, int fase, Outcome o);
// Restart (offered only after a lost bet).
Progress restartPenalty(Progress p, int choice, int fase);
// Next and Enter.
Progress frontierAdvance(Progress p, int choice, int fase);

// What an exit writes when the file holds `onFile`: the change the stage made
// to the score (`before` to `after`) applied to the file's score, and the
// larger of the two frontiers, so that another copy of the game or a hand
// edit made while the stage ran is kept. With `onFile` equal to `before` it
// gives `after`.
Progress mergedProgress(Progress onFile, Progress before, Progress after);

using IniWrites = std::vector<std::pair<std::string, double>>;

// The stage that Next and Enter go on to after a won race: the next of the
// league, or the next league's first; nothing after the last league (the
// credits follow).
std::optional<common::StageId> stageAfterWin(int choice, int stagePlayed);

// What Next and Enter write for the selection screen: the next stage and the
// command to enter it (or the credits after the last league), in file order.
// `stagePlayed` is the league object's stage number.
IniWrites continuationWrites(int choice, int stagePlayed, int currentFase);

}  // namespace race
