#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devices/box_effects.h"
#include "engine/geometry.h"

// Whether a stage room and its league's tables agree: the rules a room must
// keep so that what the league object writes at the room's creation plays as
// the tables mean it. The facts of both sides are plain data, gathered by
// stage_facts.h from the room built headless, so that a fixture can state a
// disagreement directly.
namespace leagues::testing {

struct RespawnPoint {
  double x = 0, y = 0;
  int heading = 0;
  bool operator==(const RespawnPoint&) const = default;
};

struct ElbowRow {
  int mode = 0, caso = 0, mais = 0, menos = 0;
};

// What the room holds, from its maze file and the room built from it.
struct RoomSide {
  std::string mazeFile;  // the file the room is built from
  std::string picture;   // the maze picture of that file
  int racers = 0;
  int startHeading = 0;                 // where the start cell leads
  std::optional<RespawnPoint> respawn;  // where the crossings put run-over racers
  std::vector<int> elbowWaysIn;         // by elbow number: the side racers come in by
  int teleportEntrances = 0;
  int teleportExitSide = 0;  // the exit square's open side; 0: no exit
  int boxes = 0, paintings = 0, officers = 0, crossings = 0;
};

// What the league object wrote while the room was built.
struct LeagueSide {
  int racers = 0;  // racers given attributes
  int complex = 0, dir = 0;
  RespawnPoint respawn;                  // on the road crossings; heading 0: none written
  double markerX = 0, markerY = 0;       // where the crossings draw the respawn marker
  std::vector<ElbowRow> elbowRows;       // rows 1, 2, ... as written
  int teleportHeading = 0;               // 0: none written
  std::string picture;                   // the backdrop it draws
  std::vector<devices::BoxRow> boxRows;  // the box effect table's rows of the stage
};

// The pieces of the screen layer that may cover the maze, as faults name them.
namespace piece {
inline constexpr const char* kStageTitle = "the stage title";
inline constexpr const char* kNumberBadge = "the number badge";
inline constexpr const char* kStartButton = "the start button";
inline constexpr const char* kGoalLabel = "the goal label";
inline constexpr const char* kHeadUpDisplay = "the head-up display";
inline constexpr const char* kJoystickPad = "the joystick pad";
}  // namespace piece

// A piece of the screen layer as a frame drew it, by its opaque pixels.
struct ScreenPiece {
  std::string name;  // "the stage title"
  engine::Box box;
  bool disc = false;  // the joystick's pad: the disc inside the box
};

// Something the player must see, at its place on the screen.
struct SeenThing {
  std::string name;  // "a box", "the finish"
  engine::Box box;
  // The start cell and its racers, where the view begins, are always in
  // view; the rest only where they reach into the screen left of the display.
  bool whereTheViewBegins = false;
};

// The first frame the player looks at in one language: the first frame after
// the tutorial pop-up closes, or the stage's first frame where none opens.
struct FirstView {
  std::string language;  // "Portuguese", "English"
  std::vector<ScreenPiece> pieces;
  std::vector<SeenThing> things;
  std::vector<engine::Box> corridors;
};

struct FirstFrame {
  std::vector<FirstView> views;
  bool mazeFitsScreen = false;  // the whole maze lies left of the head-up display
};

// The picture as the selection screen draws it into its 200-pixel panel.
struct Thumbnail {
  std::string sprite;
  double width = 0, height = 0;  // the sprite's size; 0: no such sprite
  double scale = 0;
  // The least size the league's respawn point leaves the picture: its cell
  // and the hedge beyond it lie inside; 0 where the stage has none.
  double leastWidth = 0, leastHeight = 0;
};

struct StageFacts {
  std::string stage;  // "Ini_03"
  RoomSide room;
  LeagueSide league;
  FirstFrame firstFrame;
  Thumbnail thumbnail;
  // The maze files of the other stages shown with the same picture.
  std::vector<std::pair<std::string, std::string>> samePictureFiles;  // stage, file
};

// Every disagreement, one line each: "<stage>: <rule>: <what differs>".
std::vector<std::string> disagreements(const StageFacts& facts);

// The rules as they name themselves in those lines.
namespace rule {
inline constexpr const char* kRacers = "racer count";
inline constexpr const char* kStart = "start heading";
inline constexpr const char* kRespawn = "respawn point";
inline constexpr const char* kElbows = "elbow rows";
inline constexpr const char* kTeleport = "teleport";
inline constexpr const char* kBoxes = "boxes";
inline constexpr const char* kDevices = "devices by attribute level";
inline constexpr const char* kPicture = "maze picture";
inline constexpr const char* kSharedMaze = "shared maze";
inline constexpr const char* kThumbnail = "thumbnail";
inline constexpr const char* kFirstFrame = "first frame";
}  // namespace rule

}  // namespace leagues::testing
