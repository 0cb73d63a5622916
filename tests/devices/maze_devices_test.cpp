// Devices placed by the stage maze compiler, raced through by the real racers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "devices/obj_cannon.h"
#include "mazes/format/compiler.h"
#include "mazes/format/maze.h"
#include "mazes/register.h"
#include "racers/stage_kinds.h"
#include "tests/devices/device_world.h"

namespace devices {
namespace {

using testing::DeviceWorld;
using testing::kBlue;
using testing::kRed;

struct DeviceMaze {
  const char* name;
  const char* text;
};

const DeviceMaze kMazes[] = {
    {"room_DevBox", "start right\nmaze\nS-M-F\n"},
    {"room_DevPolice", "start right\nmaze\nS-B-F\n"},
    {"room_DevCrossing", "start right\nrespawn right\nmaze\nr-S-R-F\n"},
    // Two exits of the elbow jump back to the way in, one reaches the finish.
    {"room_DevElbow", "start right\nelbow 2 1 left\nmaze\n  t T\n  | |\nS-o-C-F\n    |\n    T\n"},
};

// A death square across the only way to the finish: a maze the checker
// rejects (no racer reaches the finish), raced here for a race that ends when
// every racer has died.
const DeviceMaze kDeathAcrossTheWay{"room_DevDeath", "start right\nmaze\nS-X-F\n"};

// An elbow whose exits end in dead ends, so that racers come back into it: a
// maze the checker rejects, raced here for what the elbow does with them.
const DeviceMaze kBouncingElbow{
    "room_DevBouncingElbow",
    "start right\nelbow 2 1 left\nmaze\n    F\n    |\nS-o-C-o\n    |\n    o\n"};

// The compiled room, its racers already running right at `speed` as after the
// start, at attribute level `complex`.
engine::RoomData runningRace(const DeviceMaze& maze, const std::string& speed, int complex = 1,
                             std::map<std::string, std::string> racer = {}) {
  engine::RoomData room = mazes::compile(mazes::parseMaze(maze.text, maze.name));
  room.name = maze.name;
  racer.emplace("manSpeed", speed);
  racer.emplace("pos", "4");
  for (engine::InstanceSpec& spec : room.instances) {
    if (spec.kind == kRed || spec.kind == kBlue) spec.settings.insert(racer.begin(), racer.end());
    if (spec.kind == racers::kChegada.name) {
      spec.settings[racers::kRaceStart.name] = "1";
      spec.settings[racers::kAttributeLevel.name] = std::to_string(complex);
    }
  }
  return room;
}

TEST(MazeDevices, CompiledDeviceRoomsPassTheChecker) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("pardelume-device-mazes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const DeviceMaze& m : kMazes) std::ofstream(dir / (std::string(m.name) + ".maze")) << m.text;
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(dir);
  std::ostringstream faults;
  EXPECT_EQ(mazes::checkRooms(rooms, faults), 0) << faults.str();
  for (const DeviceMaze& m : kMazes) EXPECT_NO_THROW(rooms.load(m.name)) << m.name;
  std::filesystem::remove_all(dir);
}

TEST(MazeDevices, RacersLeaveABoxWithItsRowAndFinish) {
  DeviceWorld w({{"choice", 2}, {"fase", 5}}, runningRace(kMazes[0], "8"));
  w.frames(300);
  for (const char* racer : {kRed, kBlue}) {
    EXPECT_EQ(w.get(racer, "manSpeed"), 3) << racer;
    EXPECT_EQ(w.get(racer, "manLucky"), 6) << racer;
    EXPECT_GE(w.get(racer, "colocacao"), 1) << racer;
    EXPECT_LE(w.get(racer, "colocacao"), 2) << racer;
  }
  EXPECT_EQ(w.get(racers::kChegada.name, "fim"), 1);
}

TEST(MazeDevices, ARaceWhoseRacersAllDieEnds) {
  DeviceWorld w({}, runningRace(kDeathAcrossTheWay, "6"));
  w.frames(200);
  EXPECT_EQ(w.get(kRed, "colocacao") + w.get(kBlue, "colocacao"), 8 + 7);
  EXPECT_EQ(w.get(racers::kChegada.name, "fuxico"), 2);
  EXPECT_EQ(w.get(racers::kChegada.name, "fim"), 1);
}

// However the rolls fall, every racer gets past the officer or the crossing
// and the race ends.
TEST(MazeDevices, RacersGetPastOfficersAndCrossings) {
  const struct {
    int maze, complex;
    std::map<std::string, std::string> racer;
  } cases[] = {
      {1, 3, {{"manAtrat", "10"}}},
      {2, 4, {{"manCaut", "3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kMazes[c.maze].name);
    DeviceWorld w({}, runningRace(kMazes[c.maze], "6", c.complex, c.racer));
    w.frames(3000);
    EXPECT_GE(w.get(kRed, "colocacao"), 1);
    EXPECT_GE(w.get(kBlue, "colocacao"), 1);
    EXPECT_EQ(w.get(racers::kChegada.name, "fim"), 1);
  }
}

// The elbow sends the first racer up to the finish and the next one into the
// dead ends, from which it comes back to be served again.
TEST(MazeDevices, AnElbowServesRacersUntilTheyFinish) {
  DeviceWorld w({{"numb", 1}}, runningRace(kBouncingElbow, "7"));
  w.rt().each<ObjCannon>([](ObjCannon& c) {
    c.mode[1] = 2;
    c.caso[1] = 3;
    c.mais[1] = 1;
  });
  w.frames(1000);
  EXPECT_GE(w.get(kRed, "colocacao"), 1);
  EXPECT_GE(w.get(kBlue, "colocacao"), 1);
  EXPECT_EQ(w.get(racers::kChegada.name, "fim"), 1);
}

}  // namespace
}  // namespace devices
