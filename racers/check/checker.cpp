/*
 * Probes each stage maze in a room library and writes one line per fault to the given stream.
 */
#include <exception>
#include <ostream>

#include "racers/check/probe.h"
#include "racers/check/room_graph.h"
#include "racers/register.h"

namespace racers {

int checkRooms(const engine::RoomLibrary& rooms, std::ostream& out) {
  int broken = 0;
  for (const std::string& name : rooms.names()) {
    try {
      engine::RoomData room = rooms.load(name);
      std::optional<maze::Maze> graph = check::mazeOf(room);
      if (!graph) continue;  // not a stage maze
      for (const check::Fault& f : check::probeRoom(room, *graph)) {
        out << name << ": " << maze::describe(f.cell) << ": " << check::ruleName(f.rule) << ": "
            << f.what << "\n";
        ++broken;
      }
    } catch (const std::exception& e) {
      out << name << ": " << e.what() << "\n";
      ++broken;
    }
  }
  // 0 when nothing was reported, otherwise 1, however many faults there were.
  return broken == 0 ? 0 : 1;
}

}  // namespace racers
