#include "engine/ini_store.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/quoted_text.h"

namespace engine {
namespace {

// Long enough for any save of another copy (milliseconds), short enough that
// a copy stopped while it saves holds this one up only once.
constexpr std::chrono::milliseconds kLockWait{1000};

constexpr const char* kNotSaved = "this session's progress will not be saved";

std::string counted(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What a save drops from the file, for the player: "2 damaged lines were
// skipped, the first at line 3".
std::string lossOf(const IniContents& contents, int droppedToFit, std::size_t mostUnknown) {
  std::vector<std::string> parts;
  const std::string first = std::to_string(contents.firstSkipped);
  if (contents.skippedLines > 0)
    parts.push_back(counted(contents.skippedLines, "damaged line was skipped, at line " + first,
                            "damaged lines were skipped, the first at line " + first));
  const std::string beyond =
      " that the game does not use, beyond the first " + std::to_string(mostUnknown) + ", ";
  if (contents.droppedKeys > 0)
    parts.push_back(counted(contents.droppedKeys, "key" + beyond + "was dropped",
                            "keys" + beyond + "were dropped"));
  const std::string fit =
      " dropped to keep the file within " + std::to_string(kSettingsFileLimit) + " bytes";
  if (droppedToFit > 0)
    parts.push_back(counted(droppedToFit, "key that the game does not use was" + fit,
                            "keys that the game does not use were" + fit));
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return text;
}

}  // namespace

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

// Writes that a busy lock held back get one last full wait, so that a copy
// that ends while another one saves loses nothing.
IniStore::~IniStore() {
  if (!lastLockBusy_ || unsaved_.empty() || sessions_ > 0) return;
  lastLockBusy_ = false;
  open().close();
  if (lastLockBusy_)
    std::cerr << "pardelume: cannot save " << quotedPath(path_)
              << ": another copy of the game still holds it; " << kNotSaved << "\n";
}

IniStore::Session IniStore::open() {
  lock();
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
                                   "); it is left as it is, the game goes on with the values "
                                   "in memory, and " +
                                   kNotSaved);
}

void IniStore::reportUnsaved(const std::string& why, const std::string& advice) {
  report(reported_.unsaved,
         "cannot save " + quotedPath(path_) + ": " + why + "; " + advice + kNotSaved);
}

void IniStore::refresh() const {
  const SettingsFileRead file = readSettingsFile(path_);
  if (file.status == SettingsFileRead::Status::Unreadable) {
    reportUnreadable(file.problem);
    return;
  }
  values_ = parseIni(file.text, limit_).values;
  for (const auto& [key, value] : unsaved_) values_[key] = value;
}

// The read at the open of the outermost session and the save at its close
// both happen under the lock, so what a session merges (a score lowered by a
// difference, the larger frontier) is what the file held.
void IniStore::lock() {
  if (sessions_++ > 0) return;
  lock_ = std::make_unique<SettingsLock>(path_, lockWait());
  lastLockBusy_ = lock_->state() == SettingsLock::State::Busy;
}

void IniStore::unlock() {
  if (sessions_ > 0 && --sessions_ == 0) lock_.reset();
}

// After a lock that stayed busy, later tries do not wait again until one
// takes it, so that a copy stopped while it saves costs one wait, not one a
// session.
std::chrono::milliseconds IniStore::lockWait() const {
  return lastLockBusy_ ? std::chrono::milliseconds(0) : kLockWait;
}

// Whether the save may go on: the lock is held, or cannot be had at all (a
// folder the game cannot write, where the save fails and says why).
bool IniStore::holdLock() {
  if (!lock_ || lock_->state() != SettingsLock::State::Held)
    lock_ = std::make_unique<SettingsLock>(path_, lockWait());
  lastLockBusy_ = lock_->state() == SettingsLock::State::Busy;
  if (!lastLockBusy_) {
    reported_.locked = false;
    return true;
  }
  report(reported_.locked, "cannot save " + quotedPath(path_) +
                               " now: another copy of the game has held it for more than a "
                               "second; this copy keeps its changes and saves them at its "
                               "next save");
  return false;
}

void IniStore::commit() {
  if (unsaved_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) {
    reportUnsaved(systemReason(ec.value()));
    return;
  }
  if (!holdLock()) return;
  // The writes go over what the file holds now, not over what it held when
  // this game last read it.
  const SettingsFileRead file = readSettingsFile(path_);
  if (file.status == SettingsFileRead::Status::Unreadable) {
    reportUnreadable(file.problem);
    return;
  }
  const IniContents contents = parseIni(file.text, limit_);
  std::map<std::string, std::string> merged = contents.values;
  for (const auto& [key, value] : unsaved_) merged[key] = value;
  const int droppedToFit = fitWithin(merged, limit_, kSettingsFileLimit);
  const bool exists = file.status == SettingsFileRead::Status::Read;
  const bool losesSomething = !contents.clean() || droppedToFit > 0;
  const bool unchanged = exists && !losesSomething && merged == contents.values;
  if (!unchanged) {
    if (exists && file.readOnly) {
      report(reported_.readOnly, quotedPath(path_) +
                                     " is read-only; it is left as it is, the game goes on "
                                     "with the values in memory, and " +
                                     kNotSaved);
      return;
    }
    const KeptAside aside{exists && losesSomething ? &file : nullptr, &contents, droppedToFit};
    if (!saveOver(iniFileText(merged), aside)) return;
  }
  values_ = std::move(merged);
  unsaved_.clear();
}

bool IniStore::saveOver(const std::string& text, const KeptAside& aside) {
  if (aside.file) {
    const BackupResult backup = keepBackup(path_, aside.file->text, aside.file->mode);
    if (!backup.copy) {
      if (backup.full)
        reportUnsaved("it must be kept aside before it is written over, but " + backup.problem,
                      "remove the old .bak files you no longer need; until then ");
      else
        reportUnsaved(
            "it must be kept aside before it is written over, and the copy could not "
            "be written (" +
            backup.problem + ")");
      return false;
    }
    std::cerr << "pardelume: " << quotedPath(path_) << ": "
              << lossOf(*aside.contents, aside.droppedToFit, limit_.mostUnknown)
              << "; the original is " << (backup.existed ? "already " : "") << "kept as "
              << quotedPath(*backup.copy) << "\n";
  }
  if (auto problem = writeSettingsFile(path_, text)) {
    reportUnsaved(*problem);
    return false;
  }
  return true;
}

void IniStore::Session::close() {
  if (!open_) return;
  open_ = false;
  store_->commit();
  store_->unlock();
}

}  // namespace engine
