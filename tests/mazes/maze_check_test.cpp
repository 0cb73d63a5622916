// The maze checker: compiled fixture mazes keep every room rule, and rooms
// made to break a rule are rejected naming room, cell and rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/room.h"
#include "mazes/check/probe.h"
#include "mazes/check/probe_world.h"
#include "mazes/check/room_graph.h"
#include "mazes/format/compiler.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze.h"
#include "mazes/format/maze_loader.h"
#include "mazes/register.h"
#include "racers/markers.h"
#include "racers/stage_kinds.h"
#include "tests/support/temp_folder.h"

namespace {

using mazes::check::Fault;
using mazes::check::Rule;

// The probe works with the boxes the maze geometry was made for; the game
// draws and collides with the manifest's. They must be the same.
TEST(MazeChecker, ProbesWithTheBoxesOfTheGamesOwnSprites) {
  // The manifest is reached from the fixture folder, two levels up and into assets/sprites. If it
  // cannot be opened, the parse of the empty stream throws and the test fails there.
  std::ifstream in(std::filesystem::path(PARDELUME_TEST_FIXTURES) / ".." / ".." / "assets" /
                   "sprites" / "racers.json");
  nlohmann::json manifest = nlohmann::json::parse(in);
  engine::SpriteLibrary probe;
  mazes::check::addProbeSprites(probe);
  int compared = 0;
  for (const auto& [name, sprite] : probe.all()) {
    // A probe sprite that this manifest does not hold is passed over, so a renamed sprite drops
    // out of the comparison without a failure of its own; the count after the loop guards against
    // that.
    if (!manifest.contains(name)) continue;
    const nlohmann::json& m = manifest[name];
    ++compared;
    EXPECT_EQ(m["size"][0].get<int>(), sprite.width) << name;
    EXPECT_EQ(m["origin"][0].get<double>(), sprite.xorigin) << name;
    EXPECT_EQ(m["origin"][1].get<double>(), sprite.yorigin) << name;
    const nlohmann::json& box = m["box"];
    // The manifest's box is read as left, top, right, bottom. Comparing the four as one array
    // prints the whole box when a single edge differs.
    EXPECT_EQ((std::array<double, 4>{box[0], box[1], box[2], box[3]}),
              (std::array<double, 4>{sprite.box.left, sprite.box.top, sprite.box.right,
                                     sprite.box.bottom}))
        << name;
  }
  // Without this floor the test would pass when hardly a name matched and the loop had compared
  // next to nothing.
  EXPECT_GT(compared, 20);
}

}  // namespace

namespace {

namespace geo = mazes::geometry;

// A T at 1,0 (prefers right, toward the corner at 2,0 and the finish below it)
// and a dead end below the T.
const char* kBase = "start right\nmaze\nS-o-o\n  | |\n  o F\n";

// Makes an invisible rectangle the way the room data holds one: the position is the top left
// corner, and the size is a scale of the square logic sprite, written as text. zoneBefore in the
// maze format test undoes the same sum.
engine::InstanceSpec logic(const std::string& kind, const geo::Rect& r) {
  return {kind,
          r.left,
          r.top,
          {{"xscale", std::to_string(r.width() / geo::kLogicSprite)},
           {"yscale", std::to_string(r.height() / geo::kLogicSprite)}}};
}

// Matches by kind and top left corner only, not by size. The corners are compared as exact
// doubles, so the rectangle must come from the same geometry helper that placed the instance.
bool at(const engine::InstanceSpec& i, const std::string& kind, const geo::Rect& r) {
  return i.kind == kind && i.x == r.left && i.y == r.top;
}

// The base maze's grid stands at the room's corner.
const mazes::Maze kGrid{};

// One way to spoil the compiled base maze. The mutation is a plain function pointer, so its lambda
// can capture nothing and has to work from the room and the constants above.
struct Breakage {
  const char* what;
  void (*mutate)(engine::RoomData&);
  // It must follow the room's name and colon directly, and it may be just the beginning of the
  // reported line.
  const char* fault;  // expected in the checker's report
};

// If nothing stands at the rectangle the room stays as it was, and the test that uses it fails
// because the checker finds no fault.
void eraseWhere(engine::RoomData& room, const std::string& kind, const geo::Rect& r) {
  std::erase_if(room.instances, [&](const engine::InstanceSpec& i) { return at(i, kind, r); });
}

// Headings are numbers here: 1 down, 2 left, 3 up, 4 right. A link is named by the cell it leaves
// and the heading it leaves by, so the link {1, 0}, 4 runs from the T to the corner at 2,0. A
// fault names the cell where the rule fails, which is often the cell a racer comes into and not
// the one the link starts from.
const Breakage kBreakages[] = {
    {"no cell reset between the T and the corner",
     [](engine::RoomData& room) {
       // Racers then come to the corner without a reset since the T's decision, so the fault is
       // reported at 2,0.
       eraseWhere(room, "obj_CellReset", geo::linkBand(kGrid, {1, 0}, 4, geo::kLinkReset));
     },
     "cell 2,0: rule 1, one decision per cell"},
    {"the T's markers before the link's cell reset",
     [](engine::RoomData& room) {
       // Moves the exit and preference markers of the link from the start back along it. The far
       // zone spans 56 to 72 pixels and the new band 10 to 26, both 16 wide, so only x changes and
       // the scales stay right. Passing the instance's own kind to at() leaves just the place to
       // be tested.
       for (engine::InstanceSpec& i : room.instances)
         if (i.kind.starts_with("obj_Caso") || i.kind.starts_with("obj_Lulu"))
           if (at(i, i.kind, geo::linkBand(kGrid, {0, 0}, 4, geo::kZoneFar)))
             i.x = geo::linkBand(kGrid, {0, 0}, 4, {10, 26}).left;
     },
     "cell 1,0: rule 2, markers after the cell reset and before the decision"},
    {"a cell reset reaching into the T's trigger",
     [](engine::RoomData& room) {
       // The reset the compiler made stays where it is; this is a second one, so it is the overlap
       // with the trigger that breaks the rule and not a missing reset.
       room.instances.push_back(
           logic("obj_CellReset", geo::fromSide(kGrid, {1, 0}, 3, {0, 48}, 20)));
     },
     "cell 1,0: rule 3, no decision on a cell reset"},
    {"a re-arm marker on the corner",
     [](engine::RoomData& room) {
       room.instances.push_back(
           logic(racers::ObjSprint::kKind, geo::fromSide(kGrid, {2, 0}, 4, {0, 48}, 20)));
     },
     "cell 2,0: rule 4, re-arm only past the decision"},
    {"two preferred exits at once before the T",
     [](engine::RoomData& room) {
       // From the T the finish lies to the right, so the compiled zone already holds obj_Lulu_4.
       // Adding obj_Lulu_1, for down, on the same band gives a racer two preferences at the same
       // moment.
       room.instances.push_back(
           logic("obj_Lulu_1", geo::linkBand(kGrid, {0, 0}, 4, geo::kZoneFar)));
     },
     "cell 1,0: rule 5, one marker of a family at a time"},
    {"no corner trigger",
     [](engine::RoomData& room) {
       // The kind ends in the corner's shape, as in obj_Corner_DownLeft, so the prefix finds it
       // whatever the shape. The base maze has one corner, at 2,0, and without its trigger racers
       // run straight on into the wall.
       std::erase_if(room.instances, [](const engine::InstanceSpec& i) {
         return i.kind.starts_with("obj_Corner");
       });
     },
     "cell 2,0: racers stay inside the corridors"},
};

// The maze stands devices and the finish line at their cell's centre and
// proves its rules with their boxes as the maze format asks for them.
TEST(MazeChecker, DevicesBringTheBoxesTheMazeFormatAsksFor) {
  // A bound on a device's collision box, measured from the sprite's origin, because the origin is
  // the point that is set on the cell's centre.
  struct Expected {
    const char* manifest;
    const char* sprite;
    double maxHalf;  // the box within this many pixels of the origin
    bool exact;      // and exactly that square
  };
  const Expected cases[] = {
      {"devices.json", "spr_Mix", 20, false},   {"devices.json", "spr_Blitz", 20, false},
      {"devices.json", "spr_Pista", 20, false}, {"devices.json", "spr_Morte", 20, false},
      {"devices.json", "spr_Cannon", 8, true},  {"race.json", "spr_Chegada", 20, false},
  };
  const auto folder =
      std::filesystem::path(PARDELUME_TEST_FIXTURES) / ".." / ".." / "assets" / "sprites";
  for (const Expected& c : cases) {
    std::ifstream in(folder / c.manifest);
    // This has to be a copy: the parsed manifest is a temporary that is gone after this line, and
    // a reference into it would dangle. A sprite missing from the manifest makes at() throw, which
    // fails the test.
    const nlohmann::json sprite = nlohmann::json::parse(in).at(c.sprite);
    const double ox = sprite["origin"][0], oy = sprite["origin"][1];
    const nlohmann::json& box = sprite["box"];
    // Turns the box's edges into distances from the origin. With an origin of 8 and a box from 0
    // to 16 the edges are -8 and 8, which the exact case for 8 accepts; a box from 1 to 16 gives
    // -7 and passes the upper bound but not the exact one.
    const double edges[] = {double(box[0]) - ox, double(box[1]) - oy, double(box[2]) - ox,
                            double(box[3]) - oy};
    for (double e : edges) {
      EXPECT_LE(std::abs(e), c.maxHalf) << c.sprite;
      if (c.exact) {
        EXPECT_EQ(std::abs(e), c.maxHalf) << c.sprite;
      }
    }
  }
}

// The checker proves the maze it reads back from the room, so it must read
// the grid the file drew, wherever the origin puts it; an origin below 0
// and the same plus 120 put cells at the same places, but not the same cells.
struct GridCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // A whole header line with its line break, since it is put straight in front of the rest of the
  // file.
  const char* origin;
};
// An origin may lie from -35 to 119, and the last case takes both ends. Cells are 120 pixels
// apart: with an origin of -17 the second column begins at 103, just where the first column of an
// origin of 103 would begin, so a reader that looks at places alone could be one column out.
const GridCase kGrids[] = {
    {"AtTheCorner", "origin 0 0\n"},
    {"Shifted", "origin 37 83\n"},
    {"PastTheEdges", "origin -17 -23\n"},
    {"PastTheTopEdgeAtMost", "origin 119 -35\n"},
};

// GoogleTest finds this by the argument's type and uses it to print the parameter; otherwise it
// would print the struct's bytes, which are pointers.
void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.name;
}

class GridReadBack : public ::testing::TestWithParam<GridCase> {};

// The start has links to both sides, so the file must name its heading. The finish stands at 1,1
// with no cell to its left, which leaves 0,1 empty and makes the reader tell an empty cell from a
// corridor.
TEST_P(GridReadBack, IsTheGridTheFileDrew) {
  // The finish off the first column and row, so its offset alone is not enough.
  const mazes::Maze file = mazes::parseMaze(
      std::string(GetParam().origin) + "start right\nmaze\nr-S-R-o\n      |\n  F-o-o\n",
      "grid.maze");
  engine::RoomData room = mazes::compile(file);
  room.name = "room_Grid";
  const std::optional<mazes::Maze> read = mazes::check::mazeOf(room);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->originX, file.originX);
  EXPECT_EQ(read->originY, file.originY);
  // The loops below index the maze read back with the file's columns and rows, so a difference in
  // size has to end the test here.
  ASSERT_EQ(read->cols, file.cols);
  ASSERT_EQ(read->rows, file.rows);
  for (int r = 0; r < file.rows; ++r)
    for (int c = 0; c < file.cols; ++c) {
      // Both sides must agree that there is a cell before either is dereferenced; the empty cell
      // 0,1 is then skipped.
      ASSERT_EQ(read->at(c, r).has_value(), file.at(c, r).has_value()) << c << "," << r;
      if (!file.at(c, r)) continue;
      EXPECT_EQ(read->at(c, r)->type, file.at(c, r)->type) << c << "," << r;
      EXPECT_EQ(read->at(c, r)->open, file.at(c, r)->open) << c << "," << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Origins, GridReadBack, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MazeChecker, PassesEveryCompiledRoomFile) {
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(std::filesystem::path(PARDELUME_TEST_FIXTURES) / "racers");
  std::ostringstream out;
  // The result is 0 when no room has a fault. The report is printed with a failure, as it names
  // the room and the rule.
  EXPECT_EQ(mazes::checkRooms(rooms, out), 0) << out.str();
}

// Each case compiles the base maze afresh, so one breakage cannot hide or cause the fault expected
// of the next.
TEST(MazeChecker, NamesRoomCellAndRuleOfEachBrokenRule) {
  for (const Breakage& b : kBreakages) {
    engine::RoomData room = mazes::compile(mazes::parseMaze(kBase, "base.maze"));
    room.name = "room_Broken";
    b.mutate(room);
    engine::RoomLibrary rooms;
    rooms.add(room);
    std::ostringstream out;
    // The result tells only that there were faults, not how many: a library with several broken
    // rooms gives 1 as well.
    EXPECT_EQ(mazes::checkRooms(rooms, out), 1) << b.what;
    // Room, cell and rule are searched for as one string, so they must stand together in one
    // message. Further faults that follow from the same breakage are allowed.
    EXPECT_NE(out.str().find(std::string("room_Broken: ") + b.fault), std::string::npos)
        << b.what << ":\n"
        << out.str();
  }
}

// Where a device puts a racer down or sends it on, the maze must lead it on.
struct RouteBreak {
  const char* what;
  const char* maze;
  void (*mutate)(engine::RoomData&);  // the compiled room, made wrong; null: the file as it is
  const char* fault;
};

// Overwrites the respawn settings of the respawn devices, which the room keeps as text. In the
// crossing maze the compiled values are 60, 60 and heading 4, the centre of the 'r' cell at 0,0
// facing right; each case that uses this changes one of them.
void respawnAt(engine::RoomData& room, const char* x, const char* y, const char* heading) {
  for (engine::InstanceSpec& i : room.instances)
    if (i.kind == racers::kPista.name) {
      i.settings[racers::kRespawnX.name] = x;
      i.settings[racers::kRespawnY.name] = y;
      i.settings[racers::kRespawnHeading.name] = heading;
    }
}

const char* kCrossing = "start right\nrespawn right\nmaze\nr-S-R-F\n";

// The reported cell depends on what fails: a point in no corridor is laid to the device at 2,0, a
// bad heading to the cell the racer is put down in. In the looping elbow, the exit up from 1,1
// leads through 1,0, 2,0 and 2,1 and so back in from the right. Cases without a mutation are
// faults a maze file can hold and still compile.
const RouteBreak kRouteBreaks[] = {
    {"a respawn point in the wall between the corridors", kCrossing,
     [](engine::RoomData& room) { respawnAt(room, "60", "100", "4"); },
     "cell 2,0: the respawn point leads on: the respawn point 60 100 lies in no cell of the maze"},
    {"a respawn point off its corridor's centre line", kCrossing,
     [](engine::RoomData& room) { respawnAt(room, "60", "70", "4"); },
     "cell 1,0: racers stay inside the corridors: a racer runs into a wall (put down at the "
     "respawn point "
     "heading right"},
    {"a respawn heading into the wall", kCrossing,
     [](engine::RoomData& room) { respawnAt(room, "60", "60", "2"); },
     "cell 0,0: the respawn point leads on: the respawn heading left runs into a wall"},
    {"an elbow exit that loops back into it",
     "start right\nelbow 1 1 left\nmaze\n  o-o\n  | |\nS-C-o\n  |\n  F\n", nullptr,
     "cell 1,1: racers come into an elbow only through its way in: exit up leads back into it "
     "through its right side"},
    {"an elbow entered from the far side of its way in",
     "start right\nelbow 2 1 right\nmaze\n  t T\n  | |\nS-o-C-F\n    |\n    T\n", nullptr,
     "cell 2,1: racers come into an elbow only through its way in: racers never come in through "
     "its way in, its right side"},
    {"a teleport exit facing a wall", "start right\nmaze\nS-T\n\nt-F\n",
     [](engine::RoomData& room) {
       // The wall fills the link between the exit at 0,1 and the finish. It is added after
       // compiling because the file draws that link as open.
       room.instances.push_back(logic("obj_Wall", geo::linkRect(kGrid, {0, 1}, 4)));
     },
     "cell 0,1: the teleport exit leads on: the teleport exit faces a wall"},
    {"a teleport exit into a pocket", "start left\nmaze\nF-S-T\n\nt-o\n", nullptr,
     "cell 0,1: the teleport exit leads on: racers leaving the teleport exit right never reach "
     "the finish"},
    {"a corridor apart from the rest", "start right\nmaze\nS-o-F\n\no-o\n", nullptr,
     "cell 0,1: racers reach every cell from the start: no racer reaches cells 0,1 and "
     "1,1 from the start"},
    {"a corridor behind the start", "start right\nmaze\no-o-S-o-F\n", nullptr,
     "cell 0,0: racers reach every cell from the start: no racer reaches cells 0,0 and "
     "1,0 from the start"},
    {"a passage under a bridge that no racer takes",
     "start right\nmaze\n    o\n    |\nS-o-h-o-F\n    |\n    o\n", nullptr,
     "cell 2,0: racers reach every cell from the start: no racer reaches cells 2,0 and "
     "2,2 from the start"},
};

TEST(MazeChecker, ProvesThatDevicesPutRacersDownAndSendThemWhereTheyGoOn) {
  for (const RouteBreak& b : kRouteBreaks) {
    testsupport::TempFolder dir;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the library looks through the folder.
    std::ofstream(dir / "room_Broken.maze") << b.maze;
    engine::RoomLibrary files;
    mazes::registerRoomLoaders(files);
    files.addDirectory(dir.path());
    engine::RoomLibrary made;
    // A mutated room goes into a library of its own, so that the checker sees the changed room and
    // not the sound one still in the file.
    if (b.mutate) {
      engine::RoomData room = files.load("room_Broken");
      b.mutate(room);
      made.add(room);
    }
    std::ostringstream out;
    EXPECT_EQ(mazes::checkRooms(b.mutate ? made : files, out), 1) << b.what;
    EXPECT_NE(out.str().find(std::string("room_Broken: ") + b.fault), std::string::npos)
        << b.what << ":\n"
        << out.str();
  }
}

// Rooms checked side by side are reported as one worker reports them: each
// room's faults together, the rooms in the order of their names.
TEST(MazeChecker, ManyWorkersReportWhatOneWorkerReportsInTheSameOrder) {
  testsupport::TempFolder dir;
  std::ofstream(dir / "room_Bad.maze") << "maze\nS-o\n";
  std::ofstream(dir / "room_Clean.maze") << kBase;
  // Only the cases that need no mutation can be written as files. The index in the name keeps them
  // apart, and their faults count in the comparison of the two reports.
  for (size_t k = 0; k < std::size(kRouteBreaks); ++k)
    if (!kRouteBreaks[k].mutate)
      std::ofstream(dir / ("room_Route" + std::to_string(k) + ".maze")) << kRouteBreaks[k].maze;
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(dir.path());
  std::vector<std::string> broken = {"room_Bad"};
  for (size_t k = 0; k < std::size(kBreakages); ++k) {
    engine::RoomData room = mazes::compile(mazes::parseMaze(kBase, "base.maze"));
    room.name = "room_Broken" + std::to_string(k);
    kBreakages[k].mutate(room);
    // The library now mixes rooms loaded from files, one of which cannot be parsed, with rooms
    // added ready made; the order of the report must not depend on where a room came from.
    rooms.add(room);
    broken.push_back(room.name);
  }
  std::ostringstream one;
  EXPECT_EQ(mazes::checkRooms(rooms, one, 1), 1);
  std::ostringstream many;
  EXPECT_EQ(mazes::checkRooms(rooms, many, 6), 1);
  // Comparing the full text catches lines of two rooms running into each other as well as rooms
  // out of order.
  EXPECT_EQ(many.str(), one.str());
  // Every broken room is named, in the order of names, and the clean one never.
  std::sort(broken.begin(), broken.end());
  size_t last = 0;
  for (const std::string& room : broken) {
    const size_t at = one.str().find(room + ": ");
    // A missing name has to stop the test, because npos is the largest size and would pass the
    // order check below.
    ASSERT_NE(at, std::string::npos) << room << " in:\n" << one.str();
    EXPECT_GE(at, last) << room;
    last = at;
  }
  EXPECT_EQ(one.str().find("room_Clean"), std::string::npos) << one.str();
}

TEST(MazeChecker, ReportsARoomFileThatCannotBeRead) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  auto dir =
      std::filesystem::temp_directory_path() / ("pardelume-badmaze-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "room_Bad.maze") << "maze\nS-o\n";
  std::ofstream(dir / "room_Worse.maze") << "racers 3\nmaze\nS-F\n";
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  rooms.addDirectory(dir);
  std::ostringstream out;
  EXPECT_EQ(mazes::checkRooms(rooms, out), 1);
  EXPECT_NE(out.str().find("room_Bad: "), std::string::npos) << out.str();
  // The file once, with the line.
  const std::string worse = (dir / "room_Worse.maze").string();
  // The path must follow the room's name directly and be followed by the line number, so a message
  // that put the file's name in front twice would not match.
  EXPECT_NE(out.str().find("room_Worse: " + worse + ":1: racers must be"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("exactly one finish"), std::string::npos) << out.str();
  // The checks above are all EXPECTs, which let the test run on, so the folder is removed even
  // when one of them fails.
  std::filesystem::remove_all(dir);
}

}  // namespace
