#pragma once
#include <iosfwd>
#include <string>

#include "common/worker_pool.h"

namespace engine {
class RoomLibrary;
}

namespace mazes {
namespace check {
class ProgressLines;
}
// Teaches the room library the stage maze format.
void registerRoomLoaders(engine::RoomLibrary& rooms);
// Checks every stage maze of the library against the maze rules, naming room,
// cell and rule of each fault on `out`, room by room in the order of their
// names whatever the number of workers that check them side by side. Returns
// the exit status: 0 when all pass. With `progress`, a long check says how
// far it has come there.
int checkRooms(const engine::RoomLibrary& rooms, std::ostream& out,
               unsigned workers = common::defaultWorkers(), std::ostream* progress = nullptr);
// A room's name as the check's lines begin with it: a name from a maze file
// may hold anything, and is quoted unless it is a plain name.
std::string shownRoomName(const std::string& name);
// The same for one room of the library; returns the number of faults.
int checkRoom(const engine::RoomLibrary& rooms, const std::string& name, std::ostream& out,
              check::ProgressLines* progress = nullptr);
}  // namespace mazes
