// Work shared among threads comes back in the order it was given, whatever
// order the threads finish it in.
#include "common/worker_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Early works take longest, so that later ones finish first.
void slowFirst(std::size_t i, std::size_t count) {
  // The subtraction is unsigned, so i has to stay below count. With 24 works, work 0 sleeps 24 ms
  // and work 23 sleeps 1 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(count - i));
}

TEST(WorkerPool, HandsResultsOnInTheOrderOfTheWork) {
  constexpr std::size_t kCount = 24;
  // The counts run from a single worker to 64, which is more workers than the 24 works.
  for (unsigned workers : {1u, 3u, 8u, 64u}) {
    // results has its full size before the pool starts, so each work writes its own element and
    // nothing reallocates. order grows without a lock, which relies on the second callback never
    // running in two threads at once.
    std::vector<std::size_t> results(kCount), order;
    common::runInOrder(
        kCount, workers,
        [&](std::size_t i) {
          slowFirst(i, kCount);
          results[i] = i * i;
        },
        [&](std::size_t i) {
          EXPECT_EQ(results[i], i * i) << "done before its work";
          order.push_back(i);
        });
    ASSERT_EQ(order.size(), kCount) << workers;
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(order[i], i) << workers;
  }
}

TEST(WorkerPool, AFailingWorkStopsThePoolAtItsTurn) {
  for (unsigned workers : {1u, 4u}) {
    std::vector<std::size_t> order;
    try {
      common::runInOrder(
          30, workers,
          [&](std::size_t i) {
            // Work 5 fails after 25 ms while work 29 needs only 1 ms, so works after the failing
            // one may already be finished when it throws.
            slowFirst(i, 30);
            if (i == 5) throw std::runtime_error("work 5 failed");
          },
          [&](std::size_t i) { order.push_back(i); });
      // Reached only if runInOrder returns normally. The failure is not fatal, so the order is
      // still compared below.
      ADD_FAILURE() << "no failure came out";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "work 5 failed");
    }
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << workers;
  }
}

TEST(WorkerPool, NoWorkIsNoCall) {
  bool called = false;
  common::runInOrder(
      0, 4, [&](std::size_t) { called = true; }, [&](std::size_t) { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
