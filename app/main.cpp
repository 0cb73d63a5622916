#include <csignal>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_folders.h"
#include "app/game.h"
#include "app/room_builds.h"
#include "app/stop_signals.h"
#include "common/scratch_area.h"
#include "engine/field_errors.h"
#include "engine/quoted_text.h"
#include "engine/room.h"
#include "mazes/check/progress_lines.h"
#include "mazes/check/proof_summary.h"
#include "mazes/format/maze_loader.h"
#include "mazes/register.h"

namespace {

// The maze rules of every stage maze, then every room built as the game builds it.
int checkRooms(const app::CommandLine& line) {
  const common::ScratchArea scratch;
  engine::setUnknownFieldsFatal(true);  // a misspelt field name is a fault of the room
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(app::findAssets(line.game.assetsDir) / "rooms");
  const int mazes = mazes::checkRooms(rooms, std::cerr,
                                      line.workers.value_or(common::defaultWorkers()), &std::cerr);
  const int builds = app::checkRoomBuilds(line.game, std::cerr);
  return mazes == 0 && builds == 0 ? 0 : 1;
}

// One maze file alone, against the maze rules only: quick enough to run after
// every edit of a new stage. Says what it proved of each room that passes.
int checkMaze(const std::filesystem::path& file) {
  if (file.extension() != ".maze") {
    std::cerr << "pardelume: " << engine::quoted(file.string()) << " is not a .maze file\n";
    return 2;
  }
  const common::ScratchArea scratch;
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addFile(file);
  mazes::check::ProgressLines progress(std::cerr);
  int faults = 0;
  for (const std::string& name : rooms.names()) {
    const int found = mazes::checkRoom(rooms, name, std::cerr, &progress);
    if (found == 0) {
      const mazes::Maze maze = mazes::forRoom(mazes::readMazeFile(file), name);
      std::cout << mazes::shownRoomName(name) << ": passes: " << mazes::check::proofSummary(maze)
                << "\n";
    }
    faults += found;
  }
  return faults == 0 ? 0 : 1;
}

int play(const app::CommandLine& line) {
  if (line.game.headless) app::closeOnStopSignals();
  app::Game game(line.game);
  if (line.game.room && !game.runtime().roomExists(*line.game.room)) {
    std::cerr << "pardelume: there is no room " << engine::quoted(*line.game.room) << "\n";
    return 2;
  }
  int status = game.run();
  if (line.dump) {
    std::ofstream out(*line.dump);
    out << game.dump().dump(1) << "\n";
    if (!out.flush()) {
      std::cerr << "pardelume: cannot write the dump to " << engine::quotedPath(*line.dump) << "\n";
      return 1;
    }
  }
  return status;
}

int runCommand(const std::vector<std::string>& args) {
  const app::CommandLine line = app::parseCommandLine(args);
  if (line.help) {
    std::cout << app::kUsage;
    return 0;
  }
  if (line.checkMaze) return checkMaze(*line.checkMaze);
  return line.checkRooms ? checkRooms(line) : play(line);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) would otherwise kill the game at its first
  // save; ignored, it makes the write fail, and the save says so.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return runCommand(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    // Its own text names no cause a player could act on.
    std::cerr << "pardelume: out of memory: the system could not give the game the memory it "
                 "needs\n";
    return 1;
  } catch (const app::UsageError& e) {
    std::cerr << "pardelume: " << e.what() << "\n" << app::kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "pardelume: " << e.what() << "\n";
    return 1;
  }
}
