// One frame of a large maze: eight racers running through 5,000 hidden
// markers, found through the collision grid or by testing every pair.

#include <benchmark/benchmark.h>

#include "bench/maze_scene.h"

namespace {

using bench::MazeScene;
using bench::Racer;

void runFrames(benchmark::State& state, bool everyPair) {
  MazeScene scene(everyPair);
  for (auto _ : state) benchmark::DoNotOptimize(scene.runtime->runFrame());
  long contacts = 0;
  scene.runtime->each<Racer>([&](Racer& r) { contacts += r.contacts; });
  state.counters["frames_per_second"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["racer_contacts_per_frame"] = double(contacts) / double(state.iterations());
}

void BM_FrameWithGrid(benchmark::State& state) {
  runFrames(state, false);
}
void BM_FrameEveryPair(benchmark::State& state) {
  runFrames(state, true);
}

}  // namespace

BENCHMARK(BM_FrameWithGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameEveryPair)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
