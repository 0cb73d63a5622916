/*
 * Checks the stage mazes of a room library and reports each fault as a line of text. For one room,
 * checkRoom builds a graph, completes it from the maze file, and gathers faults from the route
 * proof, the floor proof and the probe. checkRooms does this for every room through a worker pool,
 * buffering each report so that lines of different rooms do not mix.
 */
#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <ostream>
#include <sstream>

#include "common/worker_pool.h"
#include "engine/quoted_text.h"
#include "mazes/check/floor_check.h"
#include "mazes/check/probe.h"
#include "mazes/check/progress_lines.h"
#include "mazes/check/room_graph.h"
#include "mazes/check/route_check.h"
#include "mazes/format/maze_loader.h"
#include "mazes/register.h"

namespace mazes {
namespace {

// What the room alone does not tell: the start heading and the elbows' ways
// in, from the maze file the room is built from.
void addDeclarations(mazes::Maze& graph, const engine::RoomLibrary& rooms,
                     const std::string& name) {
  std::optional<std::filesystem::path> file = rooms.fileOf(name);
  // A room from another kind of file keeps the graph as mazeOf made it.
  if (!file || file->extension() != ".maze") return;
  mazes::Maze declared = mazes::forRoom(readMazeFile(*file), name);
  graph.startHeading = declared.startHeading;
  graph.elbows = declared.elbows;
}

}  // namespace

std::string shownRoomName(const std::string& name) {
  constexpr std::size_t kLongestPlainName = 64;
  // The cast to unsigned char matters: isalnum is undefined for negative values, which a plain
  // char may hold.
  const bool plain = !name.empty() && name.size() <= kLongestPlainName &&
                     std::all_of(name.begin(), name.end(),
                                 [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  return plain ? name : engine::quoted(name);
}

int checkRoom(const engine::RoomLibrary& rooms, const std::string& name, std::ostream& out,
              check::ProgressLines* progress) {
  int broken = 0;
  const std::string who = shownRoomName(name);
  try {
    engine::RoomData room = rooms.load(name);
    std::optional<mazes::Maze> graph = check::mazeOf(room);
    if (!graph) return 0;  // not a stage maze
    // Must precede the proofs: with a start heading of 0, the floor proof explores every open way
    // out of the start.
    addDeclarations(*graph, rooms, name);
    std::vector<check::Fault> faults = check::proveRoutes(*graph);
    for (const check::Fault& f : check::proveFloorReached(*graph)) faults.push_back(f);
    check::Progress told;
    if (progress)
      told = [&](std::size_t done, std::size_t all) { progress->report(who, done, all); };
    for (const check::Fault& f : check::probeRoom(room, *graph, told)) faults.push_back(f);
    for (const check::Fault& f : faults) {
      out << who << ": " << mazes::describe(f.cell) << ": " << check::ruleName(f.rule) << ": "
          << f.what << "\n";
      ++broken;
    }
  } catch (const std::exception& e) {
    // A failure counts as one fault of this room and goes no further, so the caller can go on to
    // the next.
    out << who << ": " << e.what() << "\n";
    ++broken;
  }
  return broken;
}

int checkRooms(const engine::RoomLibrary& rooms, std::ostream& out, unsigned workers,
               std::ostream* progress) {
  const std::vector<std::string> names = rooms.names();
  std::optional<check::ProgressLines> lines;
  if (progress) lines.emplace(*progress);
  // Sized before the jobs start, so each job writes only the slots of its own index and the
  // vectors never grow meanwhile.
  std::vector<std::string> reports(names.size());
  std::vector<int> faults(names.size());
  int broken = 0;
  common::runInOrder(
      names.size(), workers,
      [&](std::size_t i) {
        std::ostringstream report;
        faults[i] = checkRoom(rooms, names[i], report, lines ? &*lines : nullptr);
        reports[i] = report.str();
      },
      [&](std::size_t i) {
        out << reports[i] << std::flush;
        broken += faults[i];
      });
  // The result is a status, not a count: five faults still give 1.
  return broken == 0 ? 0 : 1;
}

}  // namespace mazes
