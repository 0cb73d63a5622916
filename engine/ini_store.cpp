#include "engine/ini_store.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <system_error>

#include "engine/quoted_text.h"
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

IniStore::IniStore(std::filesystem::path directory, IniKeyLimit limit, std::string fileName)
    : directory_(std::move(directory)), path_(directory_ / fileName), limit_(std::move(limit)) {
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
  report(reported_.unreadable, quotedPath(path_) + " cannot be read (" + problem +
                                   "); it is left as it is and the game goes on with the "
                                   "values in memory");
}

void IniStore::refresh() const {
  const SettingsFileRead file = readSettingsFile(path_);
  if (file.status == SettingsFileRead::Status::Unreadable) {
    reportUnreadable(file.problem);
    return;
  }
  IniContents contents = parseIni(file.text, limit_);
  if (contents.skippedLines > 0)
    report(reported_.damaged, quotedPath(path_) + ": " + std::to_string(contents.skippedLines) +
                                  " line(s) could not be read, the first at line " +
                                  std::to_string(contents.firstSkipped) +
                                  "; the rest of the file is kept");
  if (contents.droppedKeys > 0)
    report(reported_.dropped, quotedPath(path_) + ": " + std::to_string(contents.droppedKeys) +
                                  " key(s) that the game does not use, beyond the first " +
                                  std::to_string(limit_.mostUnknown) + ", are dropped");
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
  IniContents contents = parseIni(file.text, limit_);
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
    report(reported_.unsaved, "cannot save " + quotedPath(path_) + ": " + ec.message());
    return false;
  }
  if (damaged) {
    const BackupResult backup = keepBackup(path_, *damaged);
    if (!backup.copy) {
      report(reported_.unsaved, "cannot save " + quotedPath(path_) +
                                    ": its contents as they are could not be kept aside (" +
                                    backup.problem + ")");
      return false;
    }
    std::cerr << "pardelume: " << quotedPath(path_) << " did not read cleanly or held keys "
              << "that are dropped; it is " << (backup.existed ? "already " : "") << "kept as "
              << quotedPath(*backup.copy) << " before being written over\n";
  }
  if (auto problem = writeSettingsFile(path_, text)) {
    report(reported_.unsaved, "cannot save " + quotedPath(path_) + ": " + *problem);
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
