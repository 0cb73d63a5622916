#include "colour.h"

#include <cctype>
#include <stdexcept>

namespace tools {

Colour parseColour(const std::string& text) {
  const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  bool digitsOk = shapeOk;
  for (std::size_t i = 1; digitsOk && i < text.size(); ++i)
    digitsOk = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
  if (!digitsOk)
    throw std::invalid_argument("colour \"" + text + "\" is not #rrggbb or #rrggbbaa");
  auto channel = [&](std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0};
}

}  // namespace tools
