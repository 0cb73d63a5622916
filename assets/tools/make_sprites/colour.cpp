#include "colour.h"

#include <cctype>
#include <stdexcept>

namespace tools {

Colour parseColour(const std::string& text) {
  // The short forms (#rgb, #rgba) are accepted too: hand-written manifests
  // use them, and they mean the same as the doubled digits.
  const std::size_t n = text.size();
  bool ok = (n == 4 || n == 5 || n == 7 || n == 9) && text[0] == '#';
  for (std::size_t i = 1; ok && i < n; ++i)
    ok = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
  if (!ok) throw std::invalid_argument("colour \"" + text + "\" is not #rrggbb or #rrggbbaa");
  const bool shortForm = n <= 5;
  const std::size_t width = shortForm ? 1 : 2;
  auto channel = [&](std::size_t index) {
    std::string digits = text.substr(1 + index * width, width);
    if (shortForm) digits += digits;
    return std::stoi(digits, nullptr, 16) / 255.0;
  };
  const bool hasAlpha = n == 5 || n == 9;
  return {channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0};
}

}  // namespace tools
