/*
 * Runs one room through the whole game, headless, and hands tests its live instances. Construction
 * makes a fresh data folder, adds the room and starts the game; lookups then go through the
 * runtime by kind name. The race is opened separately by release(), so a test can set up instances
 * first and then step time with frames().
 */
#include "tests/racers/racer_world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/colours.h"
#include "mazes/format/compiler.h"
#include "mazes/format/maze.h"
#include "racers/stage_kinds.h"
#include "tests/support/fresh_folder.h"

namespace racerstest {
RacerWorld::RacerWorld(engine::RoomData room, std::uint64_t seed)
    : dir_(testsupport::freshFolder("racers")) {
  app::GameOptions options;
  options.headless = true;
  // The name is copied here because the room itself is moved into the game below.
  options.room = room.name;
  options.seed = seed;
  options.dataDir = dir_;
  game_ = std::make_unique<app::Game>(options);
  game_->addRoom(std::move(room));
  game_->start();
}

RacerWorld::~RacerWorld() {
  // The game goes before its data folder; left to member destruction, it would outlive the folder.
  game_.reset();
  // With an error code, a failed removal does not throw out of the destructor, which would end the
  // program.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

engine::Runtime& RacerWorld::rt() {
  return game_->runtime();
}

racers::ObjBola& RacerWorld::racer(int colourIndex) {
  return static_cast<racers::ObjBola&>(of(std::string(common::colour(colourIndex).object)));
}

race::ObjChegada& RacerWorld::race() {
  return static_cast<race::ObjChegada&>(of(racers::kChegada.name));
}

engine::Instance& RacerWorld::of(const std::string& kind, int n) {
  const auto& all = rt().ofKind(rt().kindId(kind));
  // Places count from 0, so with two instances n = 2 throws.
  if (n >= static_cast<int>(all.size()))
    throw std::out_of_range("no instance " + std::to_string(n) + " of " + kind);
  return *all[n];
}

void RacerWorld::frames(int n) {
  for (int i = 0; i < n; ++i) game_->frame();
}

void RacerWorld::release(int heading) {
  race().rules.dir = heading;
  // Colours absent from the room are skipped, since racer() would throw for them.
  for (int i = 1; i <= 8; ++i)
    if (rt().exists(common::colour(i).object)) racer(i).head(heading);
  race().bet.started = 1;
  race().bet.start = 1;
}

engine::RoomData openRoom(std::vector<engine::InstanceSpec> racers,
                          std::vector<engine::InstanceSpec> rest) {
  engine::RoomData room;
  room.name = "room_RacerTest";
  room.instances = std::move(racers);
  room.instances.push_back({racers::kChegada.name, 1200, 650, {}});
  room.instances.insert(room.instances.end(), rest.begin(), rest.end());
  return room;
}

engine::RoomData fixtureMaze(const std::string& file, const std::string& header) {
  std::ifstream in(std::filesystem::path(PARDELUME_TEST_FIXTURES) / "racers" / file);
  std::ostringstream text;
  text << header << in.rdbuf();
  engine::RoomData room = mazes::compile(mazes::parseMaze(text.str(), file));
  // The room is named by the file's stem: "loop.txt" gives "room_loop".
  room.name = "room_" + std::filesystem::path(file).stem().string();
  return room;
}

}  // namespace racerstest
