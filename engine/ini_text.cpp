#include "engine/ini_text.h"

// The file holds ASCII keys and numbers: no wide-character conversion. The
// packaged header keeps its templates' bodies behind SI_IMPLEMENTATION; this
// is the only file that uses it, so they are instantiated here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kSection = "var";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

enum class LineKind { Blank, Section, Entry, Unreadable };

LineKind kindOf(std::string_view line) {
  if (line.find('\0') != std::string_view::npos) return LineKind::Unreadable;
  line = trimmed(line);
  if (line.empty() || line.front() == ';' || line.front() == '#') return LineKind::Blank;
  if (line.front() == '[') return line.back() == ']' ? LineKind::Section : LineKind::Unreadable;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos || trimmed(line.substr(0, equals)).empty())
    return LineKind::Unreadable;
  return LineKind::Entry;
}

}  // namespace

IniContents parseIni(std::string_view text) {
  IniContents contents;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Only the lines that will survive reach the parser; the rest are counted.
  std::string kept;
  bool inVar = false;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    const LineKind kind = kindOf(line);
    if (kind == LineKind::Section) {
      const std::string_view header = trimmed(line);
      inVar = trimmed(header.substr(1, header.size() - 2)) == kSection;
    }
    if (kind == LineKind::Unreadable || (kind == LineKind::Entry && !inVar)) {
      if (contents.skippedLines++ == 0) contents.firstSkipped = number;
      continue;
    }
    kept.append(line).push_back('\n');
  }
  CSimpleIniCaseA ini;
  ini.LoadData(kept);
  CSimpleIniCaseA::TNamesDepend keys;
  ini.GetAllKeys(kSection, keys);
  for (const auto& key : keys) contents.values[key.pItem] = ini.GetValue(kSection, key.pItem, "");
  return contents;
}

std::string iniFileText(const std::map<std::string, std::string>& values) {
  CSimpleIniCaseA ini;
  for (const auto& [key, value] : values) ini.SetValue(kSection, key.c_str(), value.c_str());
  std::string text;
  ini.Save(text);
  return text;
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
  if (text == "-0") text = "0";
  return text;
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
