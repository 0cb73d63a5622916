// Measures how long the races of stage rooms last, to tune a maze's length.
//
//   race_durations ROOM... [--seeds FIRST-LAST] [--cap SECONDS]
//
// For every room and seed it plays the stage headless as a player would who
// enters it from the selection screen with the tutorial read: bets on RED,
// presses Start and watches until the race ends. In a stage with a points
// pool the bet stands on the drawn attributes (the editor is not opened). It
// prints, per room, the median race and the slowest tenth (the time that nine
// races in ten stay within), in seconds of game time from the start to the
// end of the race; exit status 1 when a race is still running at the cap.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/named_fields.h"
#include "frontend/leagues.h"
#include "race/slot_layout.h"
#include "racers/stage_kinds.h"

namespace {

constexpr double kTicksPerSecond = 30;
// Stages that draw again rebuild their room in the first frames, so the
// player acts once the room has settled.
constexpr long kBetFrame = 20, kStartFrame = 22;
constexpr double kStartX = 40, kStartY = 100;

struct Options {
  std::vector<std::string> rooms;
  int firstSeed = 1, lastSeed = 20;
  double capSeconds = 600;
};

struct Race {
  bool ended = false;
  double seconds = 0;
};

int toInt(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size())
    throw std::runtime_error("not a whole number: \"" + s + "\"");
  return v;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--seeds" || a == "--cap") && i + 1 >= argc)
      throw std::runtime_error(a + " needs a value");
    if (a == "--seeds") {
      const std::string range = argv[++i];
      const size_t dash = range.find('-');
      o.firstSeed = toInt(range.substr(0, dash));
      o.lastSeed = dash == std::string::npos ? o.firstSeed : toInt(range.substr(dash + 1));
      if (o.firstSeed < 0 || o.lastSeed < o.firstSeed)
        throw std::runtime_error("bad seed range \"" + range + "\"");
    } else if (a == "--cap") {
      o.capSeconds = toInt(argv[++i]);
    } else if (a.starts_with("--")) {
      throw std::runtime_error("unknown option " + a);
    } else {
      o.rooms.push_back(a);
    }
  }
  if (o.rooms.empty()) throw std::runtime_error("name at least one room");
  return o;
}

std::filesystem::path dataFolder() {
  return std::filesystem::temp_directory_path() /
         ("pardelume-race-durations-" + std::to_string(::getpid()));
}

// "info.ini" as the selection screen leaves it on entering the stage.
std::filesystem::path freshDataFolder(const frontend::StageId& stage) {
  const std::filesystem::path dir = dataFolder();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "info.ini") << "[var]\nchoice=" << stage.league << "\nfase=" << stage.stage
                                  << "\nmsgs=1\n";
  return dir;
}

std::vector<app::ScriptEvent> betOnRedAndStart(int racers) {
  for (const race::RacerSlot& s : race::slotsFor(racers)) {
    if (s.colour != 1) continue;
    const double x = (s.box.x1 + s.box.x2) / 2, y = (s.box.y1 + s.box.y2) / 2;
    return {app::ScriptEvent::press(kBetFrame, x, y), app::ScriptEvent::release(kBetFrame + 1),
            app::ScriptEvent::press(kStartFrame, kStartX, kStartY),
            app::ScriptEvent::release(kStartFrame + 1)};
  }
  throw std::runtime_error("no slot layout for " + std::to_string(racers) + " racers");
}

double chegada(app::Game& g, const char* field) {
  return engine::KindFields(g.runtime(), racers::kChegada).get(field);
}

app::GameOptions stageOptions(const std::string& room, int seed,
                              const std::filesystem::path& data) {
  app::GameOptions options;
  options.headless = true;
  options.room = room;
  options.seed = static_cast<std::uint64_t>(seed);
  options.dataDir = data;
  return options;
}

int racersIn(const std::string& room, const std::filesystem::path& data) {
  app::Game g(stageOptions(room, 1, data));
  g.start();
  return static_cast<int>(chegada(g, "cont"));
}

Race raceOnce(const std::string& room, const frontend::StageId& stage, int racers, int seed,
              double cap) {
  app::GameOptions options = stageOptions(room, seed, freshDataFolder(stage));
  options.script = betOnRedAndStart(racers);
  app::Game g(options);
  g.start();
  long raced = 0;
  const long capFrames = static_cast<long>(cap * kTicksPerSecond);
  while (raced < capFrames && g.frame()) {
    // A points pool asks for the editor before Start; the drawn racer races.
    if (chegada(g, "start") == 0)
      engine::KindFields(g.runtime(), racers::kChegada).set("decide", 0);
    if (chegada(g, "fim") == 1) return {true, raced / kTicksPerSecond};
    if (chegada(g, "start") == 1) ++raced;
  }
  return {false, raced / kTicksPerSecond};
}

// The value that `share` of the sorted values stay within (nearest rank).
double rank(const std::vector<double>& sorted, double share) {
  const size_t n = sorted.size();
  const size_t k = static_cast<size_t>(std::ceil(share * static_cast<double>(n)));
  return sorted[std::clamp<size_t>(k, 1, n) - 1];
}

double median(const std::vector<double>& sorted) {
  const size_t n = sorted.size();
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

bool measure(const std::string& room, const Options& o) {
  const std::optional<frontend::StageId> stage = frontend::stageOfRoom(room);
  if (!stage) throw std::runtime_error(room + " is not a stage room (room_<Lg>_<NN>)");
  const int racers = racersIn(room, freshDataFolder(*stage));
  std::vector<double> times;
  int unfinished = 0;
  for (int seed = o.firstSeed; seed <= o.lastSeed; ++seed) {
    const Race r = raceOnce(room, *stage, racers, seed, o.capSeconds);
    if (r.ended)
      times.push_back(r.seconds);
    else
      ++unfinished;
  }
  std::sort(times.begin(), times.end());
  std::printf("%-14s races %zu", room.c_str(), times.size());
  if (!times.empty())
    std::printf("  median %6.1f s  slowest tenth %6.1f s  fastest %6.1f s  slowest %6.1f s",
                median(times), rank(times, 0.9), times.front(), times.back());
  if (unfinished) std::printf("  STILL RUNNING at %.0f s: %d", o.capSeconds, unfinished);
  std::printf("\n");
  std::fflush(stdout);
  return unfinished == 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = parse(argc, argv);
    bool allEnded = true;
    for (const std::string& room : o.rooms) allEnded = measure(room, o) && allEnded;
    std::filesystem::remove_all(dataFolder());
    return allEnded ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "race_durations: " << e.what()
              << "\nusage: race_durations ROOM... [--seeds FIRST-LAST] [--cap SECONDS]\n";
    return 2;
  }
}
