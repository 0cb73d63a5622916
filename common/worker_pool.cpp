#include "common/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace common {
namespace {

// What the workers and the caller share while a pool runs.
class Progress {
 public:
  explicit Progress(std::size_t count) : finished_(count, false), failures_(count) {}

  // The next work to take; `count` once there is none (or a work failed).
  std::size_t take() { return stopped_ ? finished_.size() : next_++; }

  void finish(std::size_t i, std::exception_ptr failure) {
    if (failure) stopped_ = true;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_[i] = true;
      failures_[i] = std::move(failure);
    }
    changed_.notify_all();
  }

  // Waits until work i has finished; rethrows its failure.
  void await(std::size_t i) {
    std::exception_ptr failure;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return finished_[i]; });
      failure = failures_[i];
    }
    if (failure) std::rethrow_exception(failure);
  }

  void stop() { stopped_ = true; }

 private:
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> finished_;
  std::vector<std::exception_ptr> failures_;
};

}  // namespace

unsigned defaultWorkers() {
  return std::max(1u, std::thread::hardware_concurrency());
}

void runInOrder(std::size_t count, unsigned workers, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& done) {
  Progress progress(count);
  auto worker = [&] {
    for (std::size_t i = progress.take(); i < count; i = progress.take()) {
      std::exception_ptr failure;
      try {
        work(i);
      } catch (...) {
        failure = std::current_exception();
      }
      progress.finish(i, std::move(failure));
    }
  };
  std::vector<std::jthread> threads;
  const std::size_t wanted = std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(count, 1));
  for (std::size_t t = 0; t < wanted; ++t) threads.emplace_back(worker);
  try {
    for (std::size_t i = 0; i < count; ++i) {
      progress.await(i);
      done(i);
    }
  } catch (...) {
    progress.stop();
    throw;  // the threads finish the work they hold and are joined on the way out
  }
}

}  // namespace common
