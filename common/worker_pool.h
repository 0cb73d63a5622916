#pragma once

#include <cstddef>
#include <functional>

namespace common {

// One worker per core, or one where the machine does not say.
unsigned defaultWorkers();

// Runs `work(i)` for every i below `count` on up to `workers` threads at once,
// and calls `done(i)` on the calling thread in the order of i, each as soon as
// its work and every earlier `done` have finished: what `done` prints comes
// out as one worker would print it. An exception that a work throws stops the
// pool taking new work and comes out of this call at that work's turn.
void runInOrder(std::size_t count, unsigned workers, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& done);

}  // namespace common
