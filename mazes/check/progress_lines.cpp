/*
 * One mutex covers both the time check and the write, so reports from parallel proofs cannot mix;
 * a report that comes too early is dropped, not queued.
 */
#include "mazes/check/progress_lines.h"

namespace mazes::check {

ProgressLines::ProgressLines(std::ostream& out) : out_(out), last_(Clock::now()) {}

void ProgressLines::report(const std::string& room, std::size_t done, std::size_t all) {
  std::lock_guard<std::mutex> lock(mutex_);
  const Clock::time_point now = Clock::now();
  if (now - last_ < std::chrono::seconds(1)) return;
  last_ = now;
  // An empty proof counts as complete, which also avoids dividing by zero.
  const std::size_t percent = all == 0 ? 100 : done * 100 / all;
  out_ << room << ": proving, " << percent << "% done (" << done << " of " << all
       << " racer runs)\n"
       << std::flush;
}

}  // namespace mazes::check
