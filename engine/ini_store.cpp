#include "engine/ini_store.h"

// The file holds ASCII keys and numbers: no wide-character conversion. The
// packaged header keeps its templates' bodies behind SI_IMPLEMENTATION; this
// is the only file that uses it, so they are instantiated here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kSection = "var";

// Numbers are stored whole when they are whole (-3, 0, 81) and otherwise with
// up to six decimals, trailing zeros dropped.
std::string iniText(double value) {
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

std::optional<double> parseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// SimpleIni accepts nearly any text; a settings file that is something else
// entirely (a binary, a truncated copy of another file) must not be taken for
// one.
bool looksLikeIni(const std::string& text) {
  if (text.find('\0') != std::string::npos) return false;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos) continue;
    char first = line[start];
    if (first == ';' || first == '#') continue;
    if (first == '[' ? line.find(']') == std::string::npos : line.find('=') == std::string::npos)
      return false;
  }
  return true;
}

bool readWholeFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

}  // namespace

IniStore::IniStore(std::filesystem::path directory, std::string fileName)
    : directory_(std::move(directory)), path_(directory_ / fileName) {}

IniStore::Session IniStore::open() {
  load();
  return Session(*this);
}

double IniStore::read(std::string_view key, double fallback) const {
  load();
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  return parseNumber(it->second).value_or(fallback);
}

void IniStore::set(std::string_view key, double value) {
  load();
  std::string text = iniText(value);
  auto [it, added] = values_.try_emplace(std::string(key), text);
  if (!added) {
    if (it->second == text) return;
    it->second = std::move(text);
  }
  dirty_ = true;
}

void IniStore::report(bool& reported, const std::string& what) const {
  if (reported) return;
  reported = true;
  std::cerr << "pardelume: " << what << "\n";
}

void IniStore::load() const {
  if (loaded_) return;
  loaded_ = true;
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;

  std::string text;
  if (!readWholeFile(path_, text)) {
    report(reportedLoad_, path_.string() + " cannot be read; the settings start empty");
    return;
  }
  CSimpleIniCaseA ini;
  if (!looksLikeIni(text) || ini.LoadData(text) < 0) {
    report(reportedLoad_, path_.string() + " is not a settings file; the settings start empty");
    return;
  }
  CSimpleIniCaseA::TNamesDepend keys;
  ini.GetAllKeys(kSection, keys);
  for (const auto& key : keys) values_[key.pItem] = ini.GetValue(kSection, key.pItem, "");
}

void IniStore::commit() {
  if (!dirty_) return;
  CSimpleIniCaseA ini;
  for (const auto& [key, value] : values_) ini.SetValue(kSection, key.c_str(), value.c_str());
  std::string text;
  ini.Save(text);

  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(directory_, ec);
  if (ec) {
    report(reportedSave_, "cannot save " + path_.string() + ": " + ec.message());
    return;
  }
  // Written beside the file and renamed over it, so the file on disk is
  // always either the old one or the new one, never half of either.
  // Named after the process, so that two games sharing a data folder never
  // write into one temporary file.
  fs::path temp = path_;
  temp += "." + std::to_string(::getpid()) + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      report(reportedSave_, "cannot save " + path_.string() + ": cannot write " + temp.string());
      return;
    }
  }
  fs::rename(temp, path_, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    report(reportedSave_, "cannot save " + path_.string() + ": " + ec.message());
    return;
  }
  dirty_ = false;
}

void IniStore::Session::close() {
  if (!open_) return;
  open_ = false;
  store_->commit();
}

}  // namespace engine
