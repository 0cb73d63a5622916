#include "app/room_builds.h"

#include <set>
#include <string>

#include "common/scratch_folder.h"
#include "engine/ini_store.h"
#include "frontend/leagues.h"

namespace app {
namespace {

bool loads(const engine::RoomLibrary& rooms, const std::string& name) {
  try {
    rooms.load(name);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The sprites of the first frame that the data lacks, each named once.
int missingDrawnSprites(Game& game, const std::string& room, std::ostream& out) {
  std::set<std::string> missing;
  for (const engine::DrawCall& call : game.lastDraws())
    if (call.type == engine::DrawCall::Type::Sprite && !call.sprite.empty() &&
        !game.runtime().sprites().find(call.sprite))
      missing.insert(call.sprite);
  for (const std::string& sprite : missing)
    out << room << ": draws sprite " << sprite << ", which the sprite manifests lack\n";
  return int(missing.size());
}

// A stage room is entered from the selection screen, which first stores the
// league and the stage that the room's objects read.
void enterAsTheGameDoes(Game& game, const std::string& room) {
  if (auto stage = frontend::stageOfRoom(room)) {
    auto ini = game.runtime().ini().open();
    ini.write("choice", stage->league);
    ini.write("fase", stage->stage);
  }
  game.runtime().start(room);
}

}  // namespace

int checkRoomBuilds(GameOptions options, std::ostream& out) {
  const common::ScratchFolder settings;
  options.headless = true;
  options.dataDir = settings.path();
  options.seed = options.seed.value_or(1);
  options.script.clear();
  options.screenshot.reset();
  Game game(options);
  int faults = 0;
  for (const std::string& name : game.rooms().names()) {
    if (!loads(game.rooms(), name)) continue;
    try {
      if (auto problem = game.runtime().roomProblem(name)) {
        out << problem->technical() << "\n";  // it names the room
        ++faults;
        continue;
      }
      enterAsTheGameDoes(game, name);
      game.runtime().runFrame();
      faults += missingDrawnSprites(game, name, out);
    } catch (const std::exception& e) {
      out << name << ": " << e.what() << "\n";
      ++faults;
    }
  }
  return faults;
}

}  // namespace app
