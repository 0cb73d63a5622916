#pragma once

#include <string>

namespace frontend {

// Where a stage's maze picture is missing (or the stage's room is), the
// selection screen shows this plain picture instead.
inline constexpr const char* kThumbnailPlaceholder = "spr_Lab_Placeholder";

// The maze picture of a stage, shared by the stages that share a maze.
std::string mazeThumbnail(int league, int stage);
// The scale that fits the stage's maze picture into a selection panel.
double mazeThumbnailScale(int league, int stage);

}  // namespace frontend
