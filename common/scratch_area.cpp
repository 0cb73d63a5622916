#include "common/scratch_area.h"

#include <signal.h>
#include <stdlib.h>

#include <ctime>
#include <system_error>

namespace common {
namespace {

sigset_t stopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, s);
  return set;
}

// Waits for a stop signal, a tenth of a second at a time so that it also
// hears when the area goes; on one, removes the folder and ends the process
// as the signal would have.
void watch(const std::stop_token& stop, const std::filesystem::path& folder) {
  const sigset_t set = stopSignals();
  const timespec tenth{0, 100'000'000};
  while (!stop.stop_requested()) {
    const int got = ::sigtimedwait(&set, nullptr, &tenth);
    if (got <= 0) continue;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    ::signal(got, SIG_DFL);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(got);
  }
}

}  // namespace

ScratchArea::ScratchArea() {
  if (const char* tmpdir = ::getenv("TMPDIR")) formerTmpdir_ = tmpdir;
  ::setenv("TMPDIR", folder_.path().c_str(), 1);
  // Blocked here, the stop signals stay blocked in every thread made from now
  // on, and only the watcher takes them.
  const sigset_t set = stopSignals();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
  watcher_ =
      std::jthread([folder = folder_.path()](const std::stop_token& stop) { watch(stop, folder); });
}

ScratchArea::~ScratchArea() {
  watcher_.request_stop();
  watcher_.join();
  if (formerTmpdir_)
    ::setenv("TMPDIR", formerTmpdir_->c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}

}  // namespace common
