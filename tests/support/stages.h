#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/stage_rooms.h"

namespace testsupport {

// Every stage of the game, league 1 to 8, stage 1 to 10 of each: the one list
// the tests walk, whole or filtered.
const std::vector<common::StageId>& everyStage();

// The stages `keep` holds to, in the order of everyStage().
template <class Keep>
std::vector<common::StageId> stagesWhere(Keep keep) {
  std::vector<common::StageId> out;
  for (const common::StageId& s : everyStage())
    if (keep(s)) out.push_back(s);
  return out;
}

// "Ave_06" for room_Ave_06, the sixth Average stage: what a case over stages
// is named by.
std::string stageName(std::string_view room);
std::string stageName(common::StageId stage);

// Names each case of a parameterised suite over stages by its stage.
struct ByStage {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return stageName(static_cast<const common::StageId&>(info.param));
  }
};

}  // namespace testsupport
