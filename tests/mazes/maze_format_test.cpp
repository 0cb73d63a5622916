// The maze format: what the parser rejects, and what the compiler builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/leagues.h"
#include "mazes/format/compiler.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze.h"
#include "mazes/format/walls.h"
#include "racers/markers.h"
#include "racers/obj_shadow.h"
#include "racers/stage_kinds.h"

namespace {

using mazes::Maze;
using mazes::MazeError;
using mazes::parseMaze;
namespace geo = mazes::geometry;

// The league the fixture mazes below name.
constexpr std::string_view kInitial = common::leagueOf(1)->object;

// A maze file the parser must refuse, and a piece of the message it must give.
struct BadMaze {
  const char* text;
  // Where it begins with a colon and a number, it also fixes the line that is blamed, since that
  // follows the file's name.
  const char* message;
};

TEST(MazeFormat, RejectsWhatCannotBeBuilt) {
  // A "prefer" line gives a cell, the heading a racer comes in by, the exit to take and, at a
  // crossroads, a second one. So "prefer 1 0 right left" fails because left is the way back, and
  // "prefer 1 0 down left" because nothing leads into the cell from above. With "origin 10 0" the
  // centre of cell 0,0 lies at 10 + 60 = 70, so a respawn point of 60 60 is refused.
  const BadMaze cases[] = {
      {"maze\nS-q-F\n", "unknown cell symbol \"q\""},
      {"maze\nS-o-F-\n", "does not join two cells"},
      {"maze\nS-o=F\n", "unexpected \"=\""},
      {"maze\nS-o-S\n", "exactly one start"},
      {"maze\nS-o-o\n", "exactly one finish"},
      {"maze\nS-o\n  |\n  P-F\n", "'P' must be a straight corridor"},
      {"maze\nS-F o\n", "a cell without links"},
      {"start up\nmaze\nS-o-F\n", "start heading up runs into a wall"},
      {"maze\no-S-o-F\n", "name the start heading"},
      {"racers 3\nmaze\nS-F\n", "racers must be 2, 4 or 8"},
      {"speed 3\nmaze\nS-F\n", "unknown setting \"speed\""},
      {"racers 4\n", "no \"maze\" grid"},
      {"maze\nS-T-F\n", "'T' must be a dead end"},
      {"maze\nS-o-F\n\nT-o\n", "need an exit 't'"},
      {"maze\nS-R-F\n", "need a respawn point"},
      {"maze\nS o-F\n", "a cell without links"},
      {"maze\nS-o o-F\n", "no way from the start to the finish"},
      {"prefer 1 0 right up\nmaze\nS-o-F\n", "is not a fork"},
      {"prefer 1 0 right left\nmaze\nS-o-F\n  |\n  o\n", "left is not an exit"},
      {"prefer 1 0 down left\nmaze\nS-o-F\n  |\n  o\n", "no way into cell 1,0 heading down"},
      {"prefer 1 0 right down right\nmaze\nS-o-F\n  |\n  o\n",
       "a second choice needs a crossroads"},
      {"origin 120 0\nmaze\nS-F\n", "an origin lies from -35 to 119 pixels"},
      {"origin 0 -36\nmaze\nS-F\n", "an origin lies from -35 to 119 pixels"},
      {"origin 10 0\nrespawn right 60 60\nstart right\nmaze\nr-S-R-F\n",
       ":2: the respawn point 60 60 is not the centre of the 'r' cell (cell 0,0 at 70 60)"},
      {"respawn right 60 60\nmaze\nS-F\n", ":1: a respawn point needs the respawn cell 'r'"},
      {"respawn right 60\nstart right\nmaze\nr-S-R-F\n",
       "takes a heading and, optionally, its point"},
      {"maze\n  F\n  |\nS-C-o\n  |\n  o\n", "cell 1,1: name the elbow's way in"},
      {"elbow 1 0 left\nmaze\nS-o-F\n", ":1: cell 1,0 is not an elbow 'C'"},
      {"elbow 1 1 left\nelbow 1 1 up\nmaze\n  F\n  |\nS-C-o\n  |\n  o\n",
       ":2: cell 1,1: its way in is named twice"},
      {"room a racers 3\nmaze\nS-F\n", "racers must be 2, 4 or 8"},
      {"room a speed 3\nmaze\nS-F\n", "a room sets racers, league, start or boxes, not \"speed\""},
      {"room a boxes some\nmaze\nS-F\n", "a room's boxes are \"none\""},
      {"room a racers\nmaze\nS-F\n", "\"room\" takes a name and then pairs"},
      {"room a\nroom a\nmaze\nS-F\n", ":2: room \"a\" is named twice"},
      {"room a start right\nroom b start up\nmaze\nS-o-F\n",
       ":2: room \"b\": the start heading up runs into a wall"},
      {"room a start right\nroom b\nmaze\no-S-o-F\n", "name the start heading"},
  };
  for (const BadMaze& c : cases) {
    try {
      parseMaze(c.text, "bad.maze");
      // Reached only if the parser accepted the text. It records the failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const MazeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "for:\n"
          << c.text << "got: " << e.what();
      // Searching backwards from position 0 can match only at the start, so this demands that the
      // message open with the file's name.
      EXPECT_EQ(std::string(e.what()).rfind("bad.maze", 0), 0u) << e.what();
    }
  }
}

TEST(MazeFormat, PictureNameFollowsTheFile) {
  // A picture's name can be told from the file's only when that has the form room, one word, then
  // numbers of two digits; "Lab" goes in after the word. A single digit, a trailing underscore, a
  // second word or no number gives an empty name.
  const std::pair<const char*, const char*> cases[] = {
      {"room_Ini_01", "spr_Ini_Lab_01"},
      {"room_Semi_10", "spr_Semi_Lab_10"},
      {"room_Int_03_04_05", "spr_Int_Lab_03_04_05"},
      {"room_Pro_02_03", "spr_Pro_Lab_02_03"},
      {"room_Ave_09_Semi_07", ""},  // names its picture
      {"room_Ini_1", ""},
      {"room_Ini_01_", ""},
      {"room_Credits", ""},
      {"fixture", ""},
  };
  for (auto [stem, picture] : cases) EXPECT_EQ(mazes::defaultPicture(stem), picture) << stem;
}

// A four by four grid chosen for its shapes: forks closed at the top, left and right, three
// different corners and a device on a straight. The header stands first in the text, so a test can
// put an origin line in front of it.
const char* kLoop =
    "racers 4\nleague obj_Ini\ncamera\nfollow obj_GOD\nstart right\n"
    "maze\n"
    "S-o-o-o\n"
    "  | | |\n"
    "  o-o B\n"
    "  |   |\n"
    "  o-o-o\n"
    "      |\n"
    "      F\n";

double area(const geo::Rect& r) {
  return r.width() * r.height();
}

// Checks that walls and corridors cover the maze exactly. The sum of the areas would not do alone,
// because a gap could be made up for by an overlap of the same size, so the rectangles are also
// compared pair by pair.
void expectTiled(const Maze& m) {
  std::vector<geo::Rect> walls = mazes::walls(m), floor = mazes::corridors(m);
  double total = 0;
  for (const geo::Rect& w : walls) total += area(w);
  for (size_t i = 0; i < floor.size(); ++i) {
    total += area(floor[i]);
    for (const geo::Rect& w : walls) EXPECT_FALSE(w.overlaps(floor[i]));
    // Starting at i + 1 tests each pair once and keeps a rectangle from being compared with
    // itself.
    for (size_t j = i + 1; j < floor.size(); ++j) EXPECT_FALSE(floor[i].overlaps(floor[j]));
  }
  for (size_t i = 0; i < walls.size(); ++i)
    for (size_t j = i + 1; j < walls.size(); ++j) EXPECT_FALSE(walls[i].overlaps(walls[j]));
  // The maze's width and height include the origin, so the strip of wall before the first column
  // and row counts too. With an origin of 30 50 this grid measures 510 by 530.
  EXPECT_DOUBLE_EQ(total, geo::mazeWidth(m) * geo::mazeHeight(m));
}

TEST(MazeCompiler, WallsAndFloorTileTheMazeWithoutOverlap) {
  // The empty header stands for an origin of 0 0; 119 and -35 are the ends of the allowed range.
  for (const std::string header : {"", "origin 30 50\n", "origin 119 1\n", "origin -35 -17\n"}) {
    SCOPED_TRACE(header);
    Maze m = parseMaze(header + kLoop, "loop.maze");
    expectTiled(m);
  }
}

// Everything a maze builds moves with its origin; only the wall around the
// grid grows to fill the room's corner.
TEST(MazeCompiler, OriginShiftsEveryCellMarkerAndDevice) {
  // Holds a respawn cell, a respawn device and a box, so that positions kept in settings are
  // tested along with those of the instances.
  const std::string withRespawn =
      "camera\nstart left\nrespawn right\n"
      "maze\n"
      "r-R-o-S\n"
      "    |\n"
      "o-M-o\n"
      "|\n"
      "F\n";
  Maze plain = parseMaze(withRespawn, "plain.maze");
  Maze shifted = parseMaze("origin 30 50\n" + withRespawn, "shifted.maze");
  engine::RoomData a = mazes::compile(plain), b = mazes::compile(shifted);
  EXPECT_EQ(b.width, a.width + 30);
  EXPECT_EQ(b.height, a.height + 50);
  // Walls are left out because the strip around the grid changes them with the origin, and they
  // could not be paired one to one.
  auto notWalls = [](const engine::RoomData& room) {
    std::vector<engine::InstanceSpec> out;
    for (const engine::InstanceSpec& i : room.instances)
      if (i.kind != "obj_Wall") out.push_back(i);
    return out;
  };
  std::vector<engine::InstanceSpec> before = notWalls(a), after = notWalls(b);
  // The loop reads both lists by the same index, so they must be of one length first. It also
  // relies on the compiler creating the instances in the same order for both mazes.
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].kind, before[i].kind);
    // These two kinds do not stand in the grid, so their position must stay the same when the grid
    // moves.
    bool placed = before[i].kind != racers::kJoy.name && before[i].kind != kInitial;
    EXPECT_EQ(after[i].x, before[i].x + (placed ? 30 : 0)) << before[i].kind;
    EXPECT_EQ(after[i].y, before[i].y + (placed ? 50 : 0)) << before[i].kind;
    if (before[i].kind == racers::kPista.name) {
      // Settings are text, so a shift that missed them would not show in the instance's position.
      // The 'r' cell is 0,0 with its centre at 60 60, which the origin moves to 90 110; the marker
      // stays 6 pixels to the left of that, and the heading, 4 for right, does not move.
      EXPECT_EQ(after[i].settings.at(racers::kRespawnX.name), "90");
      EXPECT_EQ(after[i].settings.at(racers::kRespawnY.name), "110");
      EXPECT_EQ(after[i].settings.at(racers::kRespawnMarkerX.name), "84");
      EXPECT_EQ(after[i].settings.at(racers::kRespawnHeading.name), "4");
    } else {
      // Scales and other settings must not depend on where the grid stands.
      EXPECT_EQ(after[i].settings, before[i].settings) << before[i].kind;
    }
  }
}

// Stages that share a maze but not its box effects: the stage without them
// holds none, and the corridor where a box stood is walled as before.
TEST(MazeCompiler, ARoomWithoutBoxesLeavesThemOutOfTheSharedMaze) {
  const Maze file = parseMaze(
      "room room_Boxes\nroom room_Plain boxes none\npicture spr_Shared\nstart right\nmaze\n"
      "S-M-o-M-F\n",
      "shared.maze");
  // Goes the way a stage does: first the shared maze is narrowed to one room with that room's own
  // settings, then it is compiled.
  auto built = [&](const char* room) { return mazes::compile(mazes::forRoom(file, room)); };
  auto count = [](const engine::RoomData& room, const char* kind) {
    return std::count_if(room.instances.begin(), room.instances.end(),
                         [&](const engine::InstanceSpec& i) { return i.kind == kind; });
  };
  const engine::RoomData boxes = built("room_Boxes"), plain = built("room_Plain");
  // The grid has two 'M' cells, so the room that sets nothing about boxes gets both.
  EXPECT_EQ(count(boxes, racers::kMix.name), 2);
  EXPECT_EQ(count(plain, racers::kMix.name), 0);
  // An equal number of walls shows that the cells stay in the maze as plain corridor; taking them
  // out would have changed the walls around them.
  EXPECT_EQ(count(plain, "obj_Wall"), count(boxes, "obj_Wall"));
  EXPECT_EQ(plain.width, boxes.width);
  EXPECT_EQ(mazes::forRoom(file, "room_Plain").picture, mazes::forRoom(file, "room_Boxes").picture);
}

TEST(MazeCompiler, TakesTheRespawnPointFromTheFile) {
  Maze m = parseMaze(
      "origin 92 77\n"
      "respawn up 1232 377\n"
      "maze\n"
      "F-o-o-o-o-o-o-o-o-o\n"
      "  |               |\n"
      "  S               R\n"
      "                  |\n"
      "                  r\n",
      "wide.maze");
  // The point in the file is the centre of the 'r' cell at 9,2: 92 + 9 * 120 + 60 = 1232 across
  // and 77 + 2 * 120 + 60 = 377 down. The parser refuses a point that is not that centre, so the
  // grid and the line have to be changed together.
  engine::RoomData room = mazes::compile(m);
  for (const engine::InstanceSpec& i : room.instances)
    if (i.kind == racers::kPista.name) {
      EXPECT_EQ(i.settings.at(racers::kRespawnX.name), "1232");
      EXPECT_EQ(i.settings.at(racers::kRespawnY.name), "377");
      // Up is heading 3.
      EXPECT_EQ(i.settings.at(racers::kRespawnHeading.name), "3");
    }
}

// Every maze gets blank room on its right as wide as the head-up display, so
// that the view can bring a wide maze's right edge left of the display and
// the camera square's right limit lies past the last cell of a narrow one.
TEST(MazeCompiler, WidensEveryRoomByTheDisplayOnItsRight) {
  // The room is 440 pixels wider than the maze in each case. Three cells make 360 and a room of
  // 800; seven cells behind an origin of 1 make 841 and 1281; the row of forty makes 4800 and
  // 5240.
  struct Case {
    const char* header;
    const char* row;  // the maze's only row of cells
    double maze, room;
  } cases[] = {
      {"", "S-o-F", 360, 800},
      {"", "S-o-o-o-o-o-F", 840, 1280},
      {"origin 1 0\n", "S-o-o-o-o-o-F", 841, 1281},
      {"", "S-o-o-o-o-o-o-F", 960, 1400},
      {"", "S-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-o-F", 4800,
       5240},
  };
  for (const Case& c : cases) {
    Maze m = parseMaze(std::string(c.header) + "maze\n" + c.row + "\n", "wide.maze");
    EXPECT_EQ(geo::mazeWidth(m), c.maze) << c.row;
    engine::RoomData room = mazes::compile(m);
    EXPECT_EQ(room.width, c.room) << c.row;
    // One row of cells is 120 high, and nothing is added below it.
    EXPECT_EQ(room.height, 120);
  }
}

// The order in which a stage's instances must be created.
int phase(const std::string& kind) {
  // Smaller numbers are created first. Kinds that come in several colours, shapes or headings are
  // matched by their prefix, the others by their full name.
  if (kind.starts_with("obj_Bola")) return 0;
  if (kind == racers::kChegada.name) return 1;
  if (kind == racers::ObjWall::kKind) return 2;
  if (kind.starts_with("obj_Corner") || kind.starts_with("obj_Fork") ||
      kind == racers::ObjCellReset::kKind || kind == racers::ObjForcedTurn::kKind ||
      kind == racers::ObjShadow::kKind || kind == racers::ObjPainting::kKind ||
      kind == racers::ObjBridgeDeck::kKind)
    return 3;
  // The markers that tell a racer its exits and preferences, and those it passes on the way, come
  // after the triggers and resets of the phase before.
  if (kind.starts_with("obj_Caso") || kind.starts_with("obj_Lulu") || kind.starts_with("obj_Sub") ||
      kind == racers::ObjSprint::kKind || kind == racers::ObjMina::kKind)
    return 4;
  if (kind == racers::kGOD.name || kind == racers::kJoy.name) return 6;
  if (kind == kInitial) return 7;
  // A kind not named above counts as a device. A new kind that belongs to another phase has to be
  // added above, or the order test will judge it by the wrong place.
  return 5;  // devices
}

TEST(MazeCompiler, CreatesInStageOrder) {
  engine::RoomData room = mazes::compile(parseMaze(kLoop, "loop.maze"));
  // Four cells of 120 and the 440 pixels for the display.
  EXPECT_EQ(room.width, 920);
  EXPECT_EQ(room.height, 480);
  EXPECT_EQ(room.follow, racers::kGOD.name);
  // Guards the fixed indexes and the call to back() below, which would read outside a list that is
  // too short.
  ASSERT_GE(room.instances.size(), 6u);
  // With four racers these come first, in just this order, which the phases alone would not show
  // because the racers share one.
  const char* racers[] = {"obj_BolaVermelha", "obj_BolaAzul", "obj_BolaAmarela", "obj_BolaVerde"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(room.instances[i].kind, racers[i]);
  EXPECT_EQ(room.instances.back().kind, kInitial);
  std::set<std::string> kinds;
  // Comparing each instance with the one before it is enough to show that the whole list is in
  // order. Equal phases are allowed, as the order within a phase is left open.
  for (size_t i = 1; i < room.instances.size(); ++i) {
    kinds.insert(room.instances[i].kind);
    EXPECT_LE(phase(room.instances[i - 1].kind), phase(room.instances[i].kind))
        << room.instances[i - 1].kind << " before " << room.instances[i].kind;
  }
  // The order check says nothing about a kind that was not built, so the kinds this maze must
  // bring are asked for by name. The fork at 1,0 has no way up, the one at 1,1 none to the left
  // and the one at 3,2 none to the right.
  for (const char* k : {racers::kChegada.name, racers::ObjMina::kKind, racers::ObjSprint::kKind,
                        racers::kBlitz.name, racers::kGOD.name, racers::kJoy.name, "obj_Fork_NoUp",
                        "obj_Fork_NoLeft", "obj_Fork_NoRight", "obj_Corner_DownLeft",
                        "obj_Corner_UpLeft", "obj_Corner_UpRight"})
    EXPECT_TRUE(kinds.count(k)) << k;
}

// Markers in the zone before a cell, for racers heading into it.
std::multiset<std::string> zoneBefore(const engine::RoomData& room, const geo::Rect& zone) {
  // A multiset keeps a marker that was placed twice, so a duplicate shows up as a difference,
  // while the order of creation does not matter.
  std::multiset<std::string> out;
  for (const engine::InstanceSpec& i : room.instances) {
    // This test comes before the scales are read, because at() throws for an instance that has
    // none.
    if (!(i.kind.starts_with("obj_Caso") || i.kind.starts_with("obj_Lulu") ||
          i.kind.starts_with("obj_Sub")))
      continue;
    // Turns the scale back into pixels. Position and size must both equal the zone, so a marker in
    // the right place with the wrong size is left out.
    double w = std::stod(i.settings.at("xscale")) * geo::kLogicSprite;
    double h = std::stod(i.settings.at("yscale")) * geo::kLogicSprite;
    if (geo::Rect{i.x, i.y, i.x + w, i.y + h} == zone) out.insert(i.kind);
  }
  return out;
}

TEST(MazeCompiler, MarksExitsAndPrefersTheWayToTheFinish) {
  // The number in obj_Caso is a power of two for an exit: 1 down, 4 up, 8 right. The number in
  // obj_Lulu and obj_Sub is the heading itself, so right is obj_Caso_8 but obj_Lulu_4.
  struct Case {
    const char* header;
    std::multiset<std::string> zone;
  } cases[] = {
      // T at 1,0 entered heading right: exits down and right; down leads to the finish.
      {"", {"obj_Caso_1", "obj_Caso_8", "obj_Lulu_1"}},
      {"prefer 1 0 right right\n", {"obj_Caso_1", "obj_Caso_8", "obj_Lulu_4"}},
  };
  for (const Case& c : cases) {
    // The finish lies directly below the T and the way right ends at 2,1. Without a "prefer" line
    // the compiler therefore marks down; the second case overrules that and sends racers right.
    // The exits offered stay the same in both.
    std::string text = std::string(c.header) + "maze\nS-o-o\n  | |\n  F o\n";
    Maze m = parseMaze(text, "t.maze");
    engine::RoomData room = mazes::compile(m);
    // The zone at the far end of the link from the start, 56 to 72 pixels along.
    geo::Rect zone = geo::linkBand(m, {0, 0}, 4, geo::kZoneFar);
    EXPECT_EQ(zoneBefore(room, zone), c.zone) << c.header;
  }
}

TEST(MazeCompiler, CrossroadsCarriesASecondChoice) {
  // At 1,1 a racer heading right is to go right, and up as its second choice. Three exits besides
  // the way in make the cell a crossroads, which the parser asks for before it takes a second
  // choice.
  const char* text =
      "prefer 1 1 right right up\n"
      "maze\n"
      "  o-o\n"
      "  | |\n"
      "S-o-o-F\n"
      "  |\n"
      "  o\n";
  Maze m = parseMaze(text, "x.maze");
  engine::RoomData room = mazes::compile(m);
  // The markers stand on the link that leads into the crossroads, so the zone is named from the
  // start cell at 0,1, heading right.
  geo::Rect zone = geo::linkBand(m, {0, 1}, 4, geo::kZoneFar);
  // Down, up and right are the exits; the way back to the left gets no marker. The first choice,
  // right, is obj_Lulu_4 and the second, up, is obj_Sub_3.
  std::multiset<std::string> want{"obj_Caso_1", "obj_Caso_4", "obj_Caso_8", "obj_Lulu_4",
                                  "obj_Sub_3"};
  EXPECT_EQ(zoneBefore(room, zone), want);
}

}  // namespace
