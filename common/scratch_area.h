#pragma once

#include <optional>
#include <string>
#include <thread>

#include "common/scratch_folder.h"

namespace common {

// A scratch folder that stands in for the system's temporary folder (TMPDIR)
// while this lives, so that every scratch folder the process makes lies in
// it; removed with all in it when this goes and also when the process is told
// to stop (SIGINT, SIGTERM, SIGHUP, SIGQUIT), which then ends as the signal
// ends it. A check killed midway thus leaves nothing behind. Make it before
// any other thread starts: those signals are taken by a thread of its own.
class ScratchArea {
 public:
  ScratchArea();
  ~ScratchArea();
  ScratchArea(const ScratchArea&) = delete;
  ScratchArea& operator=(const ScratchArea&) = delete;

 private:
  ScratchFolder folder_;
  std::optional<std::string> formerTmpdir_;
  std::jthread watcher_;
};

}  // namespace common
