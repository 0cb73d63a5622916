#include "app/stop_signals.h"

#include <signal.h>

namespace app {
namespace {

// A signal handler can reach nothing but a flag of this kind, so the flag
// lives outside the runtime; only the handler sets it.
volatile sig_atomic_t stopped = 0;

void noteStop(int) {
  stopped = 1;
}

void closeOn(int signal) {
  struct sigaction now {};
  if (::sigaction(signal, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) ||
      now.sa_handler != SIG_DFL)
    return;
  struct sigaction stop {};
  stop.sa_handler = noteStop;
  sigemptyset(&stop.sa_mask);
  stop.sa_flags = SA_RESTART | SA_RESETHAND;
  ::sigaction(signal, &stop, nullptr);
}

}  // namespace

void closeOnStopSignals() {
  closeOn(SIGTERM);
  closeOn(SIGHUP);
}

bool stopSignalled() {
  return stopped != 0;
}

}  // namespace app
