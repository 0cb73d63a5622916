#include "engine/ini_store.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <system_error>

#include "engine/ini_text.h"
#include "engine/settings_file.h"

namespace engine {

int saturatedInt(double value, int fallback) {
  if (!std::isfinite(value)) return fallback;
  constexpr double kLeast = std::numeric_limits<int>::min();
  constexpr double kMost = std::numeric_limits<int>::max();
  if (value <= kLeast) return std::numeric_limits<int>::min();
  if (value >= kMost) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

IniStore::IniStore(std::filesystem::path directory, std::string fileName)
    : directory_(std::move(directory)), path_(directory_ / fileName) {
  removeStaleTemporaries(path_);
}

IniStore::Session IniStore::open() {
  refresh();
  return Session(*this);
}

double IniStore::read(std::string_view key, double fallback) const {
  refresh();
  return lookup(key, fallback);
}

int IniStore::readInt(std::string_view key, int fallback) const {
  refresh();
  return lookupInt(key, fallback);
}

double IniStore::lookup(std::string_view key, double fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  return iniNumber(it->second).value_or(fallback);
}

int IniStore::lookupInt(std::string_view key, int fallback) const {
  return saturatedInt(lookup(key, fallback), fallback);
}

void IniStore::set(std::string_view key, double value) {
  std::string text = iniNumberText(value);
  values_[std::string(key)] = text;
  unsaved_[std::string(key)] = std::move(text);
}

void IniStore::report(bool& reported, const std::string& what) const {
  if (reported) return;
  reported = true;
  std::cerr << "pardelume: " << what << "\n";
}

void IniStore::reportUnreadable(const std::string& problem) const {
  report(reported_.unreadable, path_.string() + " cannot be read (" + problem +
                                   "); it is left as it is and the game goes on with the "
                                   "values in memory");
}

void IniStore::refresh() const {
  const SettingsFileRead file = readSettingsFile(path_);
  if (file.status == SettingsFileRead::Status::Unreadable) {
    reportUnreadable(file.problem);
    return;
  }
  IniContents contents = parseIni(file.text);
  if (!contents.clean())
    report(reported_.damaged, path_.string() + ": " + std::to_string(contents.skippedLines) +
                                  " line(s) could not be read, the first at line " +
                                  std::to_string(contents.firstSkipped) +
                                  "; the rest of the file is kept");
  values_ = std::move(contents.values);
  for (const auto& [key, value] : unsaved_) values_[key] = value;
}

void IniStore::commit() {
  if (unsaved_.empty()) return;
  // The writes go over what the file holds now, not over what it held when
  // this game last read it.
  const SettingsFileRead file = readSettingsFile(path_);
  if (file.status == SettingsFileRead::Status::Unreadable) {
    reportUnreadable(file.problem);
    return;
  }
  IniContents contents = parseIni(file.text);
  std::map<std::string, std::string> merged = contents.values;
  for (const auto& [key, value] : unsaved_) merged[key] = value;
  const bool exists = file.status == SettingsFileRead::Status::Read;
  const bool unchanged = exists && contents.clean() && merged == contents.values;
  if (!unchanged &&
      !saveOver(iniFileText(merged), exists && !contents.clean() ? &file.text : nullptr))
    return;
  values_ = std::move(merged);
  unsaved_.clear();
}

bool IniStore::saveOver(const std::string& text, const std::string* damaged) {
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) {
    report(reported_.unsaved, "cannot save " + path_.string() + ": " + ec.message());
    return false;
  }
  if (damaged) {
    const BackupResult backup = keepBackup(path_, *damaged);
    if (!backup.copy) {
      report(reported_.unsaved, "cannot save " + path_.string() +
                                    ": its damaged contents could not be kept aside (" +
                                    backup.problem + ")");
      return false;
    }
    std::cerr << "pardelume: " << path_.string() << " did not read cleanly; it is kept as "
              << backup.copy->string() << " before being written over\n";
  }
  if (auto problem = writeSettingsFile(path_, text)) {
    report(reported_.unsaved, "cannot save " + path_.string() + ": " + *problem);
    return false;
  }
  return true;
}

void IniStore::Session::close() {
  if (!open_) return;
  open_ = false;
  store_->commit();
}

}  // namespace engine
