#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>

namespace tools {

// Paints one drawing operation of a sprite frame (every kind but text);
// throws std::invalid_argument naming what is wrong with it.
// Returns false when the operation is not a shape (the caller tries text).
bool paintShape(cairo_t* cr, const nlohmann::json& op);

}  // namespace tools
