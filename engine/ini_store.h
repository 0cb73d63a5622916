#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The settings and progress file, "info.ini", one section "var", numbers
// only. The store keeps the file's contents in memory so that every write is
// seen by the next open in the same frame, and writes the whole file to a
// temporary file that it renames over the old one at each close that changed
// something, so a crash never leaves a half-written file. A folder that
// cannot be created or written is reported once on stderr; the game then goes
// on with the values in memory.
class IniStore {
 public:
  explicit IniStore(std::filesystem::path directory, std::string fileName = "info.ini");

  class Session;
  // Opens the file for one block of reads and writes; closing (or destroying)
  // the session writes it back if anything changed.
  Session open();

  // Read and write outside a session (tests, the dump): same rules.
  double read(std::string_view key, double fallback) const;
  const std::map<std::string, std::string>& values() const {
    load();
    return values_;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  // Loading is lazy and invisible to readers, hence const over mutable state.
  void load() const;
  void commit();
  void set(std::string_view key, double value);
  // Each of the two troubles is reported once per store: a file that cannot
  // be loaded, and a file that cannot be saved.
  void report(bool& reported, const std::string& what) const;

  std::filesystem::path directory_;
  std::filesystem::path path_;
  mutable std::map<std::string, std::string> values_;  // section "var", as text
  mutable bool loaded_ = false;
  bool dirty_ = false;  // stays set after a failed write, so the next close retries
  mutable bool reportedLoad_ = false;
  bool reportedSave_ = false;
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
  double read(std::string_view key, double fallback) const { return store_->read(key, fallback); }
  void write(std::string_view key, double value) { store_->set(key, value); }
  void close();

 private:
  IniStore* store_;
  bool open_ = true;
};

}  // namespace engine
