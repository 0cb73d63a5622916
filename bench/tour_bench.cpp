// A player's tour of the game in a window that no display shows, drawn by the
// renderer the game picks there: from the splash through the main menu to the
// selection screen with every stage unlocked; every league's ten thumbnails;
// twenty stages entered and left with Backspace; all fourteen help pages and
// back. It reports the peak resident memory of the process over the tour and
// the CPU time of its largest frame after the splash.
//
// Run it alone, so that no other case's memory is counted:
//   build/bench/pardelume_bench --benchmark_filter=PlayersTour

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "common/scratch_folder.h"
#include "frontend/help_viewer.h"
#include "frontend/select_fases_layout.h"

namespace {

namespace layout = frontend::select_layout;

double cpuMillis(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// From /proc/self/status, in megabytes.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  return 0;
}

// Forgets the peak so far: the tour's own peak is read at its end.
void resetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The presses of the tour, frame by frame, kept with what the selection
// screen shows after each, so that each stage is reached as a player would.
class Tour {
 public:
  Tour() { counters_.fill(1); }

  std::vector<app::ScriptEvent> events() const { return events_; }
  long lastFrame() const { return frame_; }

  void wait(long frames) { frame_ += frames; }
  void click(double x, double y, long after = 3) {
    events_.push_back(app::ScriptEvent::press(frame_, x, y));
    events_.push_back(app::ScriptEvent::release(frame_ + 1));
    frame_ += after;
  }
  void key(engine::Key k, long after) {
    events_.push_back(app::ScriptEvent::keyPress(frame_, k));
    frame_ += after;
  }

  // The splash's two seconds, then the main menu's play button.
  void toTheSelectionScreen() {
    wait(75);
    click(260, 420, 15);
  }

  void showPageOf(int league) {
    const int want = (league - 1) / 3 + 1;
    for (; page_ < want; ++page_) click(710, 680);
    for (; page_ > want; --page_) click(570, 680);
  }

  // Each league's stages one by one, a few frames each, with the next-stage arrows.
  void browseEveryThumbnail() {
    for (int league = 1; league <= 8; ++league) {
      showPageOf(league);
      setStage(league, 1);
      setStage(league, 10);
    }
  }

  void setStage(int league, int stage) {
    showPageOf(league);
    const double x = columnX(league);
    for (; counters_[league - 1] < stage; ++counters_[league - 1])
      click(x + layout::kNextStageArrowDx - 40, 360);
    for (; counters_[league - 1] > stage; --counters_[league - 1])
      click(x + layout::kPreviousStageArrowDx + 40, 360);
  }

  // Looks at the stage's thumbnail for a moment, enters it, stays a while, leaves.
  void enterAndLeave(int league, int stage) {
    setStage(league, stage);
    wait(20);
    click(columnX(league) + layout::kPanelSize / 2, 360, 45);
    key(engine::Key::Backspace, 15);
  }

  void everyHelpPageAndBack() {
    click(1240, 50, 30);
    for (int page = 1; page < frontend::HelpViewer::kPageCount; ++page) click(1060, 360, 25);
    key(engine::Key::Backspace, 15);
  }

 private:
  double columnX(int league) const { return layout::kColumnX[(league - 1) % 3]; }

  std::vector<app::ScriptEvent> events_;
  long frame_ = 1;
  int page_ = 1;
  std::array<int, 8> counters_{};
};

Tour playersTour() {
  Tour tour;
  tour.toTheSelectionScreen();
  tour.browseEveryThumbnail();
  constexpr std::array<std::array<int, 2>, 20> kStages{{
      {1, 1}, {1, 7}, {1, 10}, {2, 4},  {2, 7}, {3, 1}, {3, 4}, {4, 1}, {4, 10}, {5, 2},
      {5, 5}, {6, 1}, {6, 7},  {6, 10}, {7, 3}, {7, 4}, {7, 9}, {8, 2}, {8, 6},  {8, 10},
  }};
  for (const auto& [league, stage] : kStages) tour.enterAndLeave(league, stage);
  tour.everyHelpPageAndBack();
  tour.wait(10);
  return tour;
}

void BM_PlayersTour(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) {
    const common::ScratchFolder settings;
    std::ofstream(settings.path() / "info.ini") << "[var]\ncurrentFase = 81\n";
    const Tour tour = playersTour();
    resetPeakMemory();
    app::GameOptions options;
    options.headless = false;
    options.dataDir = settings.path();
    options.seed = 1;
    options.keepLogs = false;
    options.script = tour.events();
    app::Game game(options);
    game.start();
    state.counters["start_rss_mb"] = statusMegabytes("VmRSS");
    double largest = 0, largestWhole = 0, mostRss = 0;
    long largestAt = 0, over50 = 0, mostRssAt = 0;
    std::string largestRoom;
    for (long f = 1; f <= tour.lastFrame(); ++f) {
      const double thread = cpuMillis(CLOCK_THREAD_CPUTIME_ID);
      const double whole = cpuMillis(CLOCK_PROCESS_CPUTIME_ID);
      const std::string room = game.runtime().roomName();
      if (!game.frame()) break;
      if (const double rss = statusMegabytes("VmRSS"); rss > mostRss) mostRss = rss, mostRssAt = f;
      if (room == "room_Splash") {
        state.counters["after_splash_rss_mb"] = statusMegabytes("VmRSS");
        continue;
      }
      const double took = cpuMillis(CLOCK_THREAD_CPUTIME_ID) - thread;
      largestWhole = std::max(largestWhole, cpuMillis(CLOCK_PROCESS_CPUTIME_ID) - whole);
      over50 += took > 50;
      if (took > largest) largest = took, largestAt = f, largestRoom = room;
    }
    game.close();
    state.counters["peak_rss_mb"] = statusMegabytes("VmHWM");
    state.counters["end_rss_mb"] = statusMegabytes("VmRSS");
    state.counters["largest_frame_ms"] = largest;
    state.counters["largest_frame_process_ms"] = largestWhole;
    state.counters["frames_over_50ms"] = double(over50);
    state.SetLabel("largest frame " + std::to_string(largestAt) + " in " + largestRoom +
                   ", most memory at frame " + std::to_string(mostRssAt));
  }
}

}  // namespace

// About a minute and a half of frames at 30 per second.
BENCHMARK(BM_PlayersTour)->Iterations(1)->Unit(benchmark::kSecond);
