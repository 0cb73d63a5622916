#pragma once

#include <string_view>

namespace race {

// Every way out of a stage room.
enum class Exit { Backspace, Back, Restart, Next, Space, Enter, GameClose };

enum class ExitRule { Settlement, RestartPenalty, FrontierAdvance };
enum class ExitWrites {
  CountersMsgsProgress,  // counters 1, "msgs" 0, "rank", "currentFase"
  CountersProgress,      // counters 1, "rank", "currentFase"
  CountersRank,          // counters 1, "rank"
  Continuation,          // the next stage for the selection screen
};
enum class ExitThen { SelectionScreen, RestartRoom, Nothing };

struct ExitSpec {
  std::string_view sound;  // played just before, while sound effects are on; empty: none
  int priority;
  ExitRule rule;
  ExitWrites writes;
  bool stopTurbo;
  ExitThen then;
};

const ExitSpec& exitSpec(Exit exit);

}  // namespace race
