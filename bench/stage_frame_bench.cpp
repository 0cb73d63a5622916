// One frame of the heaviest stage, Legendary 8 (eight racers among some 300
// instances, the head-up display drawn every frame), played headless through
// a fixed race, against one frame of the synthetic maze. The two are timed in
// turns, so that both meet the same load on a busy machine, and the ratio of
// the two is the figure to compare between builds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game.h"
#include "bench/maze_scene.h"
#include "engine/named_fields.h"
#include "race/slot_layout.h"
#include "racers/stage_kinds.h"

namespace {

constexpr const char* kRoom = "room_Leg_08";
constexpr std::uint64_t kSeed = 1;
// The room settles in its first frames; the bet and the start follow.
constexpr long kBetFrame = 20, kStartFrame = 22;
constexpr double kStartX = 40, kStartY = 100;

std::filesystem::path dataFolder() {
  return std::filesystem::temp_directory_path() /
         ("pardelume-stage-bench-" + std::to_string(::getpid()));
}

// "info.ini" as the selection screen leaves it on entering the stage, with
// the tutorial already read.
void writeSettings(const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "info.ini") << "[var]\nchoice=8\nfase=8\nmsgs=1\n";
}

std::vector<app::ScriptEvent> betOnRedAndStart() {
  std::vector<app::ScriptEvent> events;
  for (const race::RacerSlot& s : race::slotsFor(8)) {
    if (s.colour != 1) continue;
    const double x = (s.box.x1 + s.box.x2) / 2, y = (s.box.y1 + s.box.y2) / 2;
    events = {app::ScriptEvent::press(kBetFrame, x, y), app::ScriptEvent::release(kBetFrame + 1)};
  }
  events.push_back(app::ScriptEvent::press(kStartFrame, kStartX, kStartY));
  events.push_back(app::ScriptEvent::release(kStartFrame + 1));
  return events;
}

// The same race every time: one seed, one script, the racer bet on racing
// with the attributes it drew (the points editor is left closed).
class StageRace {
 public:
  StageRace() {
    writeSettings(dataFolder());
    app::GameOptions options;
    options.headless = true;
    options.room = kRoom;
    options.seed = kSeed;
    options.dataDir = dataFolder();
    options.script = betOnRedAndStart();
    options.keepLogs = false;
    game_ = std::make_unique<app::Game>(options);
    game_->start();
    while (chegada("start") == 0 && game_->frame()) {
      // A points pool asks for the editor before Start; the drawn racer races.
      engine::KindFields(game_->runtime(), racers::kChegada).set("decide", 0);
    }
  }
  ~StageRace() { std::filesystem::remove_all(dataFolder()); }

  bool over() { return game_->runtime().ended() || chegada("fim") == 1; }

  // Never inlined, so that callgrind can count its instructions alone:
  //   --toggle-collect='*StageRace::timedFrame*'
  [[gnu::noinline]] double timedFrame() {
    const auto begin = std::chrono::steady_clock::now();
    game_->frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }

 private:
  double chegada(const char* field) {
    return engine::KindFields(game_->runtime(), racers::kChegada).get(field);
  }

  std::unique_ptr<app::Game> game_;
};

double timedFrame(bench::MazeScene& scene) {
  const auto begin = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(scene.runtime->runFrame());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// One iteration is one whole race, from the start to the last arrival.
void BM_Legendary8RaceAgainstGrid(benchmark::State& state) {
  bench::MazeScene grid(false);
  double stageSeconds = 0, gridSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    StageRace race;
    double raceSeconds = 0;
    while (!race.over()) {
      raceSeconds += race.timedFrame();
      gridSeconds += timedFrame(grid);
      ++frames;
    }
    stageSeconds += raceSeconds;
    state.SetIterationTime(raceSeconds);
  }
  const double n = double(std::max(frames, 1L));
  state.counters["frames_per_race"] = n / double(state.iterations());
  state.counters["stage_us_per_frame"] = 1e6 * stageSeconds / n;
  state.counters["grid_us_per_frame"] = 1e6 * gridSeconds / n;
  state.counters["stage_per_grid_frame"] = gridSeconds > 0 ? stageSeconds / gridSeconds : 0;
}

}  // namespace

BENCHMARK(BM_Legendary8RaceAgainstGrid)->UseManualTime()->Unit(benchmark::kMillisecond);
