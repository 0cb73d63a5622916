/*
 * Builds the list of stages from the league table and turns room names into short case names.
 */
#include "tests/support/stages.h"

#include "common/leagues.h"

namespace testsupport {

const std::vector<common::StageId>& everyStage() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const std::vector<common::StageId> stages = [] {
    std::vector<common::StageId> out;
    for (const common::League& l : common::kLeagues)
      for (int stage = 1; stage <= common::kStagesPerLeague; ++stage)
        out.push_back({l.number, stage});
    return out;
  }();
  return stages;
}

std::string stageName(std::string_view room) {
  // A name without the prefix comes back whole.
  return std::string(room.starts_with("room_") ? room.substr(5) : room);
}

std::string stageName(common::StageId stage) {
  return stageName(common::stageRoom(stage));
}

}  // namespace testsupport
