#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "text_painter.h"

namespace tools {

// Draws one sprite of a source manifest into `<folder>/<name>.png`, its frames
// side by side, and returns its entry of the runtime manifest (size, origin,
// box, speed, frame count, image). Throws std::invalid_argument or
// std::runtime_error saying what is wrong; the caller names file and sprite.
nlohmann::json buildSprite(const std::string& name, const nlohmann::json& source,
                           const std::filesystem::path& folder, const TextPainter& text);

}  // namespace tools
