#pragma once

#include <string>

namespace tools {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument for anything else.
Colour parseColour(const std::string& text);

}  // namespace tools
