#include <csignal>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_folders.h"
#include "app/game.h"
#include "app/room_builds.h"
#include "engine/quoted_text.h"
#include "engine/room.h"
#include "racers/register.h"

namespace {

// The maze rules of every stage maze, then every room built as the game builds it.
int checkRooms(const app::GameOptions& options) {
  engine::RoomLibrary rooms;
  racers::registerRoomLoaders(rooms);
  rooms.addDirectory(app::findAssets(options.assetsDir) / "rooms");
  const int mazes = racers::checkRooms(rooms, std::cout);
  const int builds = app::checkRoomBuilds(options, std::cout);
  return mazes == 0 && builds == 0 ? 0 : 1;
}

int play(const app::CommandLine& line) {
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

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) would otherwise kill the game at its first
  // save; ignored, it makes the write fail, and the save says so.
  std::signal(SIGXFSZ, SIG_IGN);
  app::CommandLine line;
  try {
    line = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::UsageError& e) {
    std::cerr << "pardelume: " << e.what() << "\n" << app::kUsage;
    return 2;
  }
  if (line.help) {
    std::cout << app::kUsage;
    return 0;
  }
  try {
    return line.checkRooms ? checkRooms(line.game) : play(line);
  } catch (const std::exception& e) {
    std::cerr << "pardelume: " << e.what() << "\n";
    return 1;
  }
}
