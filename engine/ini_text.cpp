#include "engine/ini_text.h"

// The file holds ASCII keys and numbers: no wide-character conversion. The
// packaged header keeps its templates' bodies behind SI_IMPLEMENTATION; this
// is the only file that uses it, so they are instantiated here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr const char* kSection = "var";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isComment(std::string_view text) {
  return text.empty() || text.front() == ';' || text.front() == '#';
}

bool sameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

struct Line {
  enum class Kind { Blank, Section, Entry, Unreadable } kind = Kind::Unreadable;
  bool inVar = false;  // Section: whether it opens section "var"
  std::string_view key, value;
};

Line judged(std::string_view text) {
  using enum Line::Kind;
  if (text.find('\0') != std::string_view::npos) return {};
  text = trimmed(text);
  if (isComment(text)) return {Blank, false, {}, {}};
  if (text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos || !isComment(trimmed(text.substr(close + 1)))) return {};
    return {Section, sameLetters(trimmed(text.substr(1, close - 1)), kSection), {}, {}};
  }
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = trimmed(text.substr(0, equals));
  const std::string_view value = trimmed(text.substr(equals + 1));
  if (key.empty() || !iniNumber(value)) return {};
  return {Entry, false, key, value};
}

// Builds the contents line by line, in file order.
class Reader {
 public:
  explicit Reader(const IniKeyLimit& limit) : limit_(limit) {}

  // One line between line feeds, its Windows line end removed.
  void take(std::string_view text, int number) {
    if (text.find('\r') == std::string_view::npos) {
      if (!apply(judged(text), true)) skip(number);
      return;
    }
    // A carriage return inside a line is damage whatever it meant: a stray
    // byte (the line reads without it) or a line end of another system (its
    // pieces read as entries; a header there would move every later key).
    skip(number);
    std::string joined(text);
    std::erase(joined, '\r');
    if (apply(judged(joined), true)) return;
    while (!text.empty()) {
      const auto end = text.find('\r');
      apply(judged(text.substr(0, end)), false);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
  }

  IniContents done() { return std::move(contents_); }

 private:
  bool apply(const Line& line, bool headersCount) {
    switch (line.kind) {
      case Line::Kind::Blank:
        return true;
      case Line::Kind::Section:
        if (headersCount) inVar_ = line.inVar;
        return headersCount;
      case Line::Kind::Entry:
        return inVar_ && keep(line.key, line.value);
      case Line::Kind::Unreadable:
        break;
    }
    return false;
  }

  bool keep(std::string_view key, std::string_view value) {
    const auto it = contents_.values.find(std::string(key));
    if (it == contents_.values.end() && !limit_.own.contains(key)) {
      if (unknownKept_ == limit_.mostUnknown) {
        ++contents_.droppedKeys;
        return true;
      }
      ++unknownKept_;
    }
    // A key given twice keeps its last value.
    contents_.values.insert_or_assign(std::string(key), std::string(value));
    return true;
  }

  void skip(int number) {
    if (contents_.skippedLines++ == 0) contents_.firstSkipped = number;
  }

  const IniKeyLimit& limit_;
  IniContents contents_;
  bool inVar_ = false;
  std::size_t unknownKept_ = 0;
};

}  // namespace

IniContents parseIni(std::string_view text, const IniKeyLimit& limit) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Reader reader(limit);
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    reader.take(line, ++number);
  }
  return reader.done();
}

std::string iniFileText(const std::map<std::string, std::string>& values) {
  CSimpleIniCaseA ini;
  for (const auto& [key, value] : values) ini.SetValue(kSection, key.c_str(), value.c_str());
  std::string text;
  ini.Save(text);
  return text;
}

int fitWithin(std::map<std::string, std::string>& values, const IniKeyLimit& limit,
              std::size_t most) {
  std::size_t size = iniFileText(values).size();
  if (size <= most) return 0;
  std::vector<std::pair<std::size_t, std::string>> unknown;  // line length, key
  for (const auto& [key, value] : values)
    if (!limit.own.contains(key)) unknown.emplace_back(key.size() + value.size() + 4, key);
  std::sort(unknown.begin(), unknown.end(), std::greater<>());
  std::size_t dropped = 0;
  for (; dropped < unknown.size() && size > most; ++dropped) {
    values.erase(unknown[dropped].second);
    size -= std::min(size, unknown[dropped].first);
  }
  // The lengths above are the file's lines; the text itself has the last word.
  while (dropped < unknown.size() && iniFileText(values).size() > most)
    values.erase(unknown[dropped++].second);
  if (iniFileText(values).size() > most)
    for (auto& [key, value] : values) value = iniNumberText(iniNumber(value).value_or(0));
  return int(dropped);
}

std::string iniNumberText(double value) {
  char buffer[64];
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value == 0 ? 0.0 : value);
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? std::string("0") : text;
}

std::optional<double> iniNumber(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace engine
