#include "engine/quoted_text.h"

#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kMostShown = 40;

bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

bool continuesACharacter(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

std::string quoted(std::string_view word) {
  std::size_t shown = word.size();
  if (shown > kMostShown) {
    shown = kMostShown;
    // Never cut a UTF-8 character in two.
    while (shown > 0 && continuesACharacter(static_cast<unsigned char>(word[shown]))) --shown;
  }
  std::string out = "\"";
  for (unsigned char c : word.substr(0, shown)) {
    if (isControl(c)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += shown < word.size() ? "\"... (" + std::to_string(word.size()) + " bytes)" : "\"";
  return out;
}

}  // namespace engine
