#pragma once

#include <string>

#include "common/stage_rooms.h"

namespace common {

// The maze picture a stage room is drawn over, shared by the stages that
// share a maze: the picture its thumbnail (common/stage_thumbnail.h) is made
// from, and the one to load before the stage is entered. Out-of-range
// leagues and stages count as the nearest valid one.
std::string stagePicture(StageId id);

}  // namespace common
