#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a settings file holds once read: every well-formed "key = value" of
// section "var", as text, and how much of the file could not be kept.
struct IniContents {
  std::map<std::string, std::string> values;
  int skippedLines = 0;  // lines that a rewrite of the file would lose
  int firstSkipped = 0;  // line number of the first of them
  bool clean() const { return skippedLines == 0; }
};

// Reads what can be read: a UTF-8 byte-order mark is accepted, and a line
// that is not a comment, a section header or "key = value" (a half-written
// last line, NUL bytes, stray text), or a key outside section "var", is
// skipped and counted.
IniContents parseIni(std::string_view text);

// The whole file for `values`, section "var".
std::string iniFileText(const std::map<std::string, std::string>& values);

// Numbers are stored whole when they are whole (-3, 0, 81) and otherwise with
// up to six decimals, trailing zeros dropped.
std::string iniNumberText(double value);

// A finite number, or nothing for text that is not one.
std::optional<double> iniNumber(std::string_view text);

}  // namespace engine
