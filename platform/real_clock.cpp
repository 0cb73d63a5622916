#include <thread>

#include "platform/clocks.h"

namespace platform {

double RealClock::tick() {
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double, std::micro>(engine::kTickMicros));
  if (!started_) {
    started_ = true;
    previous_ = Clock::now();
    deadline_ = previous_ + period;
    return engine::kTickMicros;
  }
  std::this_thread::sleep_until(deadline_);
  const Clock::time_point now = Clock::now();
  // After a stall, start counting afresh rather than racing to catch up.
  deadline_ = now > deadline_ + period ? now + period : deadline_ + period;
  const double micros = std::chrono::duration<double, std::micro>(now - previous_).count();
  previous_ = now;
  return micros;
}

}  // namespace platform
