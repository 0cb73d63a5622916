#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// What a settings file holds once read: every well-formed "key = number" of
// section "var", as text, and how much of the file could not be kept.
struct IniContents {
  std::map<std::string, std::string> values;
  int skippedLines = 0;  // lines that a rewrite of the file would lose
  int firstSkipped = 0;  // line number of the first of them
  int droppedKeys = 0;   // unknown keys beyond the limit, lost by a rewrite
  bool clean() const { return skippedLines == 0 && droppedKeys == 0; }
};

// Which keys a read keeps: all of `own` (the game's), and the first
// `mostUnknown` others in file order, so that a file swollen with keys the
// game never uses cannot make every read and save slow.
struct IniKeyLimit {
  std::set<std::string, std::less<>> own;
  std::size_t mostUnknown = 256;
};

// Reads what can be read: a UTF-8 byte-order mark and Windows line ends are
// accepted, section names are read without regard to case and may be followed
// by a comment. A line that is not a comment, a section header or
// "key = number" (a half-written last line, NUL bytes, a carriage return
// inside the line, a value that is not a number, stray text), or a key outside
// section "var", is skipped and counted. A line whose only fault is a stray
// carriage return is still read, without it.
IniContents parseIni(std::string_view text, const IniKeyLimit& limit = {});

// The whole file for `values`, section "var".
std::string iniFileText(const std::map<std::string, std::string>& values);

// Makes the text of `values` at most `most` bytes long, dropping keys not in
// `limit.own`, the longest first, and then writing the game's own numbers in
// their shortest form, so that the file a save writes is one the next start
// reads. Gives how many keys it dropped.
int fitWithin(std::map<std::string, std::string>& values, const IniKeyLimit& limit,
              std::size_t most);

// Numbers are stored whole when they are whole (-3, 0, 81) and otherwise with
// up to six decimals, trailing zeros dropped.
std::string iniNumberText(double value);

// A finite number, or nothing for text that is not one.
std::optional<double> iniNumber(std::string_view text);

}  // namespace engine
