#include "engine/quoted_text.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kMostShownOfAPath = 300;

bool continuesACharacter(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t characterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if (!continuesACharacter(static_cast<unsigned char>(text[i]))) return 0;
  return length;
}

// Bytes a terminal may take as a command: C0, DEL, and C1 (0x80 to 0x9F) both
// as a lone byte and as the two bytes that write it in UTF-8 (0xC2 0x80 to
// 0xC2 0x9F). Other characters pass whole.
std::size_t controlLength(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9F)) return 1;
  if (c == 0xC2 && text.size() > 1 && static_cast<unsigned char>(text[1]) <= 0x9F &&
      continuesACharacter(static_cast<unsigned char>(text[1])))
    return 2;
  return 0;
}

void appendEscaped(std::string& out, std::string_view bytes) {
  for (unsigned char c : bytes) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    out += escaped;
  }
}

}  // namespace

std::string quoted(std::string_view word, std::size_t most) {
  std::size_t shown = word.size();
  if (shown > most) {
    shown = most;
    // Never cut a UTF-8 character in two.
    while (shown > 0 && continuesACharacter(static_cast<unsigned char>(word[shown]))) --shown;
  }
  std::string out = "\"";
  std::string_view rest = word.substr(0, shown);
  while (!rest.empty()) {
    std::size_t n = controlLength(rest);
    if (n > 0) {
      appendEscaped(out, rest.substr(0, n));
    } else {
      n = std::max<std::size_t>(characterLength(rest), 1);
      out += rest.substr(0, n);
    }
    rest.remove_prefix(n);
  }
  out += shown < word.size() ? "\"... (" + std::to_string(word.size()) + " bytes)" : "\"";
  return out;
}

std::string quotedPath(const std::filesystem::path& path) {
  return quoted(path.native(), kMostShownOfAPath);
}

}  // namespace engine
