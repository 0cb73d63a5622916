#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>

namespace mazes::check {

// Says how far the proofs of a check have come, a line at most each second
// and none in the first, so that a long check shows it is at work while a
// quick one stays quiet. Proofs running side by side may report at once.
class ProgressLines {
 public:
  explicit ProgressLines(std::ostream& out);
  // The proof of `room` has raced `done` of its `all` racer runs.
  void report(const std::string& room, std::size_t done, std::size_t all);

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& out_;
  std::mutex mutex_;
  Clock::time_point last_;
};

}  // namespace mazes::check
