#pragma once

namespace app {

// A headless run told to stop by SIGTERM or SIGHUP closes as a scripted close
// does: the close handlers save, and the dump is written. A signal that the
// caller chose to ignore (nohup) stays ignored; a second one of a kind ends
// the run at once, for a run that cannot get to its close.
void closeOnStopSignals();

// Whether one of them has come since.
bool stopSignalled();

}  // namespace app
