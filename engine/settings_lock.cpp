#include "engine/settings_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "engine/settings_file.h"

namespace engine {
namespace {

// Two locks in one lock file: whoever holds the turnstile is next for the
// file, so a copy that saves again and again cannot keep the other one out.
constexpr off_t kTurnstile = 0, kFile = 1;

std::filesystem::path lockFileOf(const std::filesystem::path& file) {
  std::filesystem::path lock = savedFile(file);
  lock += ".lock";
  return lock;
}

int openLockFile(const std::filesystem::path& lock) {
  return ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// Locks of the open file itself (not of the process), so that two stores of
// one process exclude each other as two processes do. Gives errno, or 0.
int setLock(int fd, off_t byte, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  while (::fcntl(fd, F_OFD_SETLK, &lock) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

enum class Try { Taken, Busy, Failed };

Try takeBefore(int fd, off_t byte, std::chrono::steady_clock::time_point deadline) {
  constexpr auto kPoll = std::chrono::milliseconds(1);
  for (;;) {
    const int error = setLock(fd, byte, F_WRLCK);
    if (error == 0) return Try::Taken;
    if (error != EAGAIN && error != EACCES) return Try::Failed;
    if (std::chrono::steady_clock::now() >= deadline) return Try::Busy;
    std::this_thread::sleep_for(kPoll);
  }
}

}  // namespace

SettingsLock::SettingsLock(const std::filesystem::path& file, std::chrono::milliseconds wait)
    : fd_(openLockFile(lockFileOf(file))) {
  if (fd_ < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  const Try turn = takeBefore(fd_, kTurnstile, deadline);
  if (turn != Try::Taken) {
    state_ = turn == Try::Busy ? State::Busy : State::Unavailable;
    return;
  }
  const Try taken = takeBefore(fd_, kFile, deadline);
  setLock(fd_, kTurnstile, F_UNLCK);
  state_ = taken == Try::Taken  ? State::Held
           : taken == Try::Busy ? State::Busy
                                : State::Unavailable;
}

SettingsLock::~SettingsLock() {
  // Closing the lock file releases its locks.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
