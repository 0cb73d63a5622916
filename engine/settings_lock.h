#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// The advisory lock that copies of the game sharing a settings file hold
// across its read, merge and rename, so that neither writes over a save of
// the other that it has not read: a lock on "<file>.lock" beside the file
// that a save replaces, taken in turn. Released when destroyed.
class SettingsLock {
 public:
  enum class State {
    Held,
    Busy,         // another copy held it for all of the wait
    Unavailable,  // no lock file can be made (no folder yet, or one the game cannot write)
  };

  SettingsLock(const std::filesystem::path& file, std::chrono::milliseconds wait);
  ~SettingsLock();
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace engine
