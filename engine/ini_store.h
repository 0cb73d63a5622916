#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ini_text.h"
#include "engine/settings_file.h"
#include "engine/settings_lock.h"

namespace engine {

// The settings and progress file, "info.ini", one section "var", numbers
// only. Every open reads the file afresh, so another copy of the game or an
// outside edit is seen at once, and a close that wrote something writes those
// keys over what the file holds at that moment (see settings_file.h for how).
//
// The player's progress is never thrown away: a damaged file gives what can be
// read of it and is kept as "info.ini.bak" before it is first written over; a
// file that exists but cannot be read, or is read-only, is never written over.
// In those cases, and when the folder cannot be written, the game goes on with
// the values in memory. Each trouble is reported once on stderr.
//
// A session holds the file's lock (settings_lock.h) from its read to its
// save, so that two copies of the game never lose each other's saves; a copy
// that cannot take it in a short wait keeps its writes for its next save.
//
// Keys beyond `limit` (unknown ones past the first few hundred), and unknown
// keys that would make a save larger than the read limit, are dropped at the
// first save, the file kept as it was beside it.
class IniStore {
 public:
  explicit IniStore(std::filesystem::path directory, IniKeyLimit limit = {},
                    std::string fileName = "info.ini");
  ~IniStore();
  IniStore(const IniStore&) = delete;
  IniStore& operator=(const IniStore&) = delete;

  class Session;
  // Opens the file for one block of reads and writes; closing (or destroying)
  // the session writes it back if anything changed.
  Session open();

  // Read outside a session (tests, the dump): same rules.
  double read(std::string_view key, double fallback) const;
  int readInt(std::string_view key, int fallback) const;
  const std::map<std::string, std::string>& values() const {
    refresh();
    return values_;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  struct Reported {
    bool unreadable = false, readOnly = false, unsaved = false, locked = false;
  };
  // What a save finds in the file and must keep aside before it writes.
  struct KeptAside {
    const SettingsFileRead* file = nullptr;  // nothing when the file reads cleanly
    const IniContents* contents = nullptr;
    int droppedToFit = 0;  // unknown keys dropped to stay within the read limit
  };

  // Reading is invisible to readers, hence const over mutable state.
  void refresh() const;
  double lookup(std::string_view key, double fallback) const;
  int lookupInt(std::string_view key, int fallback) const;
  void lock();
  void unlock();
  std::chrono::milliseconds lockWait() const;
  bool holdLock();
  void commit();
  bool saveOver(const std::string& text, const KeptAside& aside);
  void reportUnsaved(const std::string& why, const std::string& advice = "");
  void reportUnreadable(const std::string& problem) const;
  void set(std::string_view key, double value);
  void report(bool& reported, const std::string& what) const;

  std::filesystem::path directory_;
  std::filesystem::path path_;
  IniKeyLimit limit_;
  // What the file held at the last open, with the unsaved writes over it; the
  // values the game plays on with while the file cannot be read.
  mutable std::map<std::string, std::string> values_;
  std::map<std::string, std::string> unsaved_;  // written, not yet on disk
  mutable Reported reported_;
  int sessions_ = 0;  // open sessions; the outermost takes and releases the lock
  std::unique_ptr<SettingsLock> lock_;
  bool lastLockBusy_ = false;
};

class IniStore::Session {
 public:
  explicit Session(IniStore& store) : store_(&store) {}
  Session(Session&& other) noexcept : store_(other.store_), open_(other.open_) {
    other.open_ = false;
  }
  Session& operator=(Session&&) = delete;
  ~Session() { close(); }

  // A missing key, or a value that is not a number, reads as `fallback`. A
  // closed session still reads and writes the store's values; the next close
  // saves what it wrote.
  double read(std::string_view key, double fallback) const { return store_->lookup(key, fallback); }
  // The same, as a whole number: rounded toward zero and held to the range of
  // an int, so that a hand-edited 9999999999 reads as the largest int.
  int readInt(std::string_view key, int fallback) const { return store_->lookupInt(key, fallback); }
  void write(std::string_view key, double value) { store_->set(key, value); }
  void close();

 private:
  IniStore* store_;
  bool open_ = true;
};

// `value` as an int: rounded toward zero, held to the range of an int; a value
// that is not a finite number gives `fallback`.
int saturatedInt(double value, int fallback);

}  // namespace engine
