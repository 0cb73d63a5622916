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
int checkRooms(const app::CommandLine& line) {
  engine::RoomLibrary rooms;
  racers::registerRoomLoaders(rooms);
  rooms.addDirectory(app::findAssets(line.game.assetsDir) / "rooms");
  const int mazes =
      racers::checkRooms(rooms, std::cout, line.workers.value_or(common::defaultWorkers()));
  const int builds = app::checkRoomBuilds(line.game, std::cout);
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
      std::cerr << "pardelume: cannot write the dump to " << line.dump->string() << "\n";
      return 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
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
    return line.checkRooms ? checkRooms(line) : play(line);
  } catch (const std::exception& e) {
    std::cerr << "pardelume: " << e.what() << "\n";
    return 1;
  }
}
