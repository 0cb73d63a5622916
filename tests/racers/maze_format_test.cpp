// The maze format: what the parser rejects, and what the compiler builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "racers/maze/compiler.h"
#include "racers/maze/geometry.h"
#include "racers/maze/maze.h"
#include "racers/maze/walls.h"

namespace {

using racers::maze::Maze;
using racers::maze::MazeError;
using racers::maze::parseMaze;
namespace geo = racers::maze::geometry;

struct BadMaze {
  // In these grids cells stand at even columns and on every second line, and the characters
  // between them are links.
  const char* text;
  // A fragment that may stand anywhere in the error text, so the wording around it can change
  // freely.
  const char* message;
};

TEST(MazeFormat, RejectsWhatCannotBeBuilt) {
  const BadMaze cases[] = {
      {"maze\nS-q-F\n", "unknown cell symbol 'q'"},
      {"maze\nS-o-F-\n", "does not join two cells"},
      {"maze\nS-o=F\n", "unexpected '='"},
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
  };
  for (const BadMaze& c : cases) {
    try {
      parseMaze(c.text, "bad.maze");
      // Reached only when parseMaze returns without throwing, which means a broken maze was
      // accepted.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const MazeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "for:\n"
          << c.text << "got: " << e.what();
      // A reverse search from position 0 can match only at the very start, so the message must
      // begin with the file name passed to the parser.
      EXPECT_EQ(std::string(e.what()).rfind("bad.maze", 0), 0u) << e.what();
    }
  }
}

// The middle part and the number of the room name are carried over around "Lab". A name without a
// number, such as room_Credits, gives an empty picture name and no error.
TEST(MazeFormat, PictureNameFollowsTheRoom) {
  EXPECT_EQ(racers::maze::defaultPicture("room_Ini_01"), "spr_Ini_Lab_01");
  EXPECT_EQ(racers::maze::defaultPicture("room_Semi_10"), "spr_Semi_Lab_10");
  EXPECT_EQ(racers::maze::defaultPicture("room_Credits"), "");
  EXPECT_EQ(racers::maze::defaultPicture("fixture"), "");
}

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

// Neither check is enough alone: an overlap could make up for a gap in the total area. With no two
// rectangles overlapping, a sum equal to the room's area leaves no gap between walls and floor.
TEST(MazeCompiler, WallsAndFloorTileTheRoomWithoutOverlap) {
  Maze m = parseMaze(kLoop, "loop.maze");
  std::vector<geo::Rect> walls = racers::maze::walls(m), floor = racers::maze::corridors(m);
  double total = 0;
  for (const geo::Rect& w : walls) total += area(w);
  for (size_t i = 0; i < floor.size(); ++i) {
    total += area(floor[i]);
    for (const geo::Rect& w : walls) EXPECT_FALSE(w.overlaps(floor[i]));
    for (size_t j = i + 1; j < floor.size(); ++j) EXPECT_FALSE(floor[i].overlaps(floor[j]));
  }
  for (size_t i = 0; i < walls.size(); ++i)
    for (size_t j = i + 1; j < walls.size(); ++j) EXPECT_FALSE(walls[i].overlaps(walls[j]));
  EXPECT_DOUBLE_EQ(total, geo::roomWidth(m) * geo::roomHeight(m));
}

// The order in which a stage's instances must be created.
int phase(const std::string& kind) {
  if (kind.starts_with("obj_Bola")) return 0;
  if (kind == "obj_Chegada") return 1;
  if (kind == "obj_Wall") return 2;
  if (kind.starts_with("obj_Corner") || kind.starts_with("obj_Fork") || kind == "obj_CellReset" ||
      kind == "obj_ForcedTurn" || kind == "obj_Shadow" || kind == "obj_Painting" ||
      kind == "obj_BridgeDeck")
    return 3;
  if (kind.starts_with("obj_Caso") || kind.starts_with("obj_Lulu") || kind.starts_with("obj_Sub") ||
      kind == "obj_Sprint" || kind == "obj_Mina")
    return 4;
  // Phases 6 and 7 are tested before 5 because 5 is the fallback for everything not named.
  if (kind == "obj_GOD" || kind == "obj_Joy") return 6;
  if (kind == "obj_Ini") return 7;
  // A new kind of marker or logic object must be added to the tests above, or it is taken for a
  // device and the order check judges it by the wrong phase.
  return 5;  // devices
}

TEST(MazeCompiler, CreatesInStageOrder) {
  engine::RoomData room = racers::maze::compile(parseMaze(kLoop, "loop.maze"));
  EXPECT_EQ(room.width, 480);
  EXPECT_EQ(room.height, 480);
  EXPECT_EQ(room.follow, "obj_GOD");
  // Guards the fixed indices and back() used below.
  ASSERT_GE(room.instances.size(), 6u);
  const char* racers[] = {"obj_BolaVermelha", "obj_BolaAzul", "obj_BolaAmarela", "obj_BolaVerde"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(room.instances[i].kind, racers[i]);
  EXPECT_EQ(room.instances.back().kind, "obj_Ini");
  std::set<std::string> kinds;
  // Starting at 1 leaves the first instance out of the set, which is harmless because it was
  // already checked as a racer. Comparing each neighbouring pair is enough to prove the whole list
  // is in order.
  for (size_t i = 1; i < room.instances.size(); ++i) {
    kinds.insert(room.instances[i].kind);
    EXPECT_LE(phase(room.instances[i - 1].kind), phase(room.instances[i].kind))
        << room.instances[i - 1].kind << " before " << room.instances[i].kind;
  }
  // The forks and corners follow from the open sides of cells in kLoop. Cell 1,0 is open left,
  // right and down, so it gives obj_Fork_NoUp; cell 3,0 is open left and down, so it gives
  // obj_Corner_DownLeft.
  for (const char* k : {"obj_Chegada", "obj_Mina", "obj_Sprint", "obj_Blitz", "obj_GOD", "obj_Joy",
                        "obj_Fork_NoUp", "obj_Fork_NoLeft", "obj_Fork_NoRight",
                        "obj_Corner_DownLeft", "obj_Corner_UpLeft", "obj_Corner_UpRight"})
    EXPECT_TRUE(kinds.count(k)) << k;
}

// Markers in the zone before a cell, for racers heading into it.
std::multiset<std::string> zoneBefore(const engine::RoomData& room, const geo::Rect& zone) {
  // A multiset keeps duplicates, so a marker placed twice in one zone makes the comparison fail.
  std::multiset<std::string> out;
  for (const engine::InstanceSpec& i : room.instances) {
    if (!(i.kind.starts_with("obj_Caso") || i.kind.starts_with("obj_Lulu") ||
          i.kind.starts_with("obj_Sub")))
      continue;
    // Settings are text and hold scales, not pixels, so the size is the scale times the logic
    // sprite's side. at() throws if a marker has no scale.
    double w = std::stod(i.settings.at("xscale")) * geo::kLogicSprite;
    double h = std::stod(i.settings.at("yscale")) * geo::kLogicSprite;
    // Only a marker that covers the zone exactly is counted; one that is shifted or of another
    // size is passed over and then shows up as missing.
    if (geo::Rect{i.x, i.y, i.x + w, i.y + h} == zone) out.insert(i.kind);
  }
  return out;
}

// Headings are 1 down, 2 left, 3 up and 4 right, and the exit markers carry the matching bits 1,
// 2, 4 and 8. The fork's exits down and right thus give Caso_1 and Caso_8, and the way back left
// is not marked. Lulu names the preferred heading: 1 by default, 4 once the prefer line asks for
// right.
TEST(MazeCompiler, MarksExitsAndPrefersTheWayToTheFinish) {
  struct Case {
    const char* header;
    std::multiset<std::string> zone;
  } cases[] = {
      // T at 1,0 entered heading right: exits down and right; down leads to the finish.
      {"", {"obj_Caso_1", "obj_Caso_8", "obj_Lulu_1"}},
      {"prefer 1 0 right right\n", {"obj_Caso_1", "obj_Caso_8", "obj_Lulu_4"}},
  };
  for (const Case& c : cases) {
    std::string text = std::string(c.header) + "maze\nS-o-o\n  | |\n  F o\n";
    engine::RoomData room = racers::maze::compile(parseMaze(text, "t.maze"));
    // The zone at the far end of the link from the start, 56 to 72 pixels along.
    geo::Rect zone = geo::linkBand({0, 0}, 4, geo::kZoneFar);
    EXPECT_EQ(zoneBefore(room, zone), c.zone) << c.header;
  }
}

// Cell 1,1 is open on all four sides. Entered heading right, it has exits down, up and right,
// marked 1, 4 and 8. The prefer line names right first and up second, which become Lulu_4 and
// Sub_3.
TEST(MazeCompiler, CrossroadsCarriesASecondChoice) {
  const char* text =
      "prefer 1 1 right right up\n"
      "maze\n"
      "  o-o\n"
      "  | |\n"
      "S-o-o-F\n"
      "  |\n"
      "  o\n";
  engine::RoomData room = racers::maze::compile(parseMaze(text, "x.maze"));
  // The start is in the second row here, so the link into the crossroads leaves cell 0,1.
  geo::Rect zone = geo::linkBand({0, 1}, 4, geo::kZoneFar);
  std::multiset<std::string> want{"obj_Caso_1", "obj_Caso_4", "obj_Caso_8", "obj_Lulu_4",
                                  "obj_Sub_3"};
  EXPECT_EQ(zoneBefore(room, zone), want);
}

}  // namespace
