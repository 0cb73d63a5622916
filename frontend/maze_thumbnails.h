#pragma once

#include <string>

#include "common/stage_picture.h"

namespace frontend {

// Where a stage's thumbnail is missing (or the stage's room is), the
// selection screen shows this plain picture instead.
inline constexpr const char* kThumbnailPlaceholder = "spr_Lab_Placeholder";

// The maze picture of a stage (common/stage_picture.h), by league and stage.
inline std::string mazeThumbnail(int league, int stage) {
  return common::stagePicture({league, stage});
}

}  // namespace frontend
