#pragma once

#include <string>

namespace frontend {

// Where a stage's thumbnail is missing (or the stage's room is), the
// selection screen shows this plain picture instead.
inline constexpr const char* kThumbnailPlaceholder = "spr_Lab_Placeholder";

// The maze picture of a stage, shared by the stages that share a maze: the
// picture its thumbnail (common/stage_thumbnail.h) is made from.
std::string mazeThumbnail(int league, int stage);

}  // namespace frontend
