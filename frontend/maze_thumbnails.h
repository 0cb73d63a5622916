#pragma once

#include <string>

#include "engine/runtime.h"
#include "frontend/leagues.h"

namespace frontend {

// Where a stage's thumbnail is missing (or the stage's room is), the
// selection screen shows this plain picture instead.
inline constexpr const char* kThumbnailPlaceholder = "spr_Lab_Placeholder";

// The maze picture of a stage, by league and stage, as its room names it
// (stages that share a maze share it); empty where the room is not there.
inline std::string stageMazePicture(const engine::Runtime& rt, int league, int stage) {
  return rt.roomPictureOf(stageRoom(league, stage));
}

}  // namespace frontend
