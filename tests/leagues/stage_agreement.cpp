/*
 * Compares what a league wrote with what its room holds, and returns one line of text for each
 * mismatch found; an empty list means the two agree. disagreements() builds a Rules object over
 * the facts and runs its checks in a fixed order. The checks read the facts through references and
 * report through fault(), which appends to one shared list, so a broken rule does not stop the
 * checks after it. The free functions above the class put headings and boxes into words for those
 * lines and work out what a piece of the screen covers.
 */
#include "tests/leagues/stage_agreement.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace leagues::testing {
namespace {

// A thumbnail fills its 200-pixel panel when its larger side comes close to
// the panel's, stays inside it, and the other side is not a strip.
constexpr double kPanelLow = 170, kPanelHigh = 200, kStripBelow = 140;

constexpr double kScreenWidth = 1280, kScreenHeight = 720;

// A heading outside 0 to 4 gives "?", so a table holding a bad number still yields a readable
// fault instead of an index past the array.
const char* headingName(int h) {
  static constexpr const char* kNames[] = {"none", "down", "left", "up", "right"};
  return h >= 0 && h <= 4 ? kNames[h] : "?";
}

std::string box(const engine::Box& b) {
  std::ostringstream s;
  s << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
  return s.str();
}

// The screen the maze shows in: left of the head-up display. What lies wholly
// under the display is out of view until the camera square brings it in.
engine::Box viewLeftOfTheDisplay(const FirstView& v) {
  // Without a display among the pieces the view stays the whole screen. With one whose left edge
  // is at 1000, it ends at x = 1000.
  engine::Box view{0, 0, kScreenWidth, kScreenHeight};
  for (const ScreenPiece& p : v.pieces)
    if (p.name == piece::kHeadUpDisplay) view.right = std::min(view.right, p.box.left);
  return view;
}

// For a disc, takes the point of the box nearest the centre and compares its distance with the
// radius. A disc in (0, 0)-(100, 100) has centre (50, 50) and radius 50; a thing at (90, 90)-(120,
// 120) overlaps that square, but its nearest point (90, 90) is about 56.6 away, so it is not
// covered. The radius comes from the width alone, so the disc's box has to be square.
bool under(const engine::Box& b, const ScreenPiece& piece) {
  if (!piece.disc) return b.overlaps(piece.box);
  const double cx = (piece.box.left + piece.box.right) / 2,
               cy = (piece.box.top + piece.box.bottom) / 2,
               radius = (piece.box.right - piece.box.left) / 2;
  const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
  return !b.empty() && std::hypot(nx - cx, ny - cy) < radius;
}

// Meant for one run: faults_ is never cleared, so a second run() on the same object would return
// the first run's lines again ahead of its own.
class Rules {
 public:
  explicit Rules(const StageFacts& f) : f_(f), room_(f.room), league_(f.league) {}

  std::vector<std::string> run() {
    racersAndStart();
    respawn();
    elbows();
    teleport();
    boxes();
    devicesByLevel();
    picture();
    thumbnail();
    firstFrame();
    return faults_;
  }

 private:
  // Writes "<stage>: <rule>: <parts>", for instance "Ini_01: racer count: ...". The fixtures match
  // the start of the line up to the second colon, so that shape must stay.
  template <class... Parts>
  void fault(const char* rule, const Parts&... parts) {
    std::ostringstream s;
    s << f_.stage << ": " << rule << ": ";
    (s << ... << parts);
    faults_.push_back(s.str());
  }

  void racersAndStart() {
    if (league_.racers != room_.racers)
      fault(rule::kRacers, "the league gives attributes to ", league_.racers,
            " racers, the room holds ", room_.racers);
    if (league_.dir != room_.startHeading)
      fault(rule::kStart, "the league starts the racers ", headingName(league_.dir),
            ", the start cell leads ", headingName(room_.startHeading));
  }

  // The respawn point is the maze's; a league that writes one of its own
  // must write the maze's.
  void respawn() {
    // A room without crossings passes whatever respawn point the league wrote.
    if (room_.crossings == 0) return;
    if (!room_.respawn) {
      fault(rule::kRespawn, "the room has road crossings and no respawn point");
      return;
    }
    const RespawnPoint& l = league_.respawn;
    // Heading 0 means the league wrote no point and the maze's own stands. Leaving here also skips
    // the marker check below, which applies only to a league that writes its own.
    if (l.heading == 0) return;
    if (league_.markerX == 0 && league_.markerY == 0)
      fault(rule::kRespawn, "the league writes no respawn marker for the road crossings to draw");
    const RespawnPoint& r = *room_.respawn;
    if (!(l == r))
      fault(rule::kRespawn, "the league puts run-over racers at (", l.x, ", ", l.y, ") heading ",
            headingName(l.heading), ", the room's respawn point is (", r.x, ", ", r.y, ") heading ",
            headingName(r.heading));
  }

  void elbows() {
    const size_t rows = league_.elbowRows.size(), elbows = room_.elbowWaysIn.size();
    if (rows != elbows)
      fault(rule::kElbows, "the league writes ", rows, " elbow rows, the room holds ", elbows,
            " elbows");
    // Compares ways in only as far as both lists reach; the surplus of the longer one is already
    // reported by the count above. k counts from 1 as elbow numbers do, hence the k - 1 into the
    // vectors.
    for (size_t k = 1; k <= std::min(rows, elbows); ++k) {
      const ElbowRow& row = league_.elbowRows[k - 1];
      const int wayIn = room_.elbowWaysIn[k - 1];
      if (row.mode != wayIn)
        fault(rule::kElbows, "elbow ", k, " (reading order): the league's way in is ",
              headingName(row.mode), ", the room's is ", headingName(wayIn));
    }
    // Goes over the league's rows, not the room's elbows, so a row without an elbow is checked for
    // sense too.
    for (size_t k = 1; k <= rows; ++k) {
      const ElbowRow& row = league_.elbowRows[k - 1];
      // With way in 1 (down), the first exit may be 2, 3 or 4; 0, 5 or 1 itself is a fault.
      if (row.caso < 1 || row.caso > 4 || row.caso == row.mode)
        fault(rule::kElbows, "row ", k, ": the first exit ", headingName(row.caso),
              " is not one of the three exits beside the way in ", headingName(row.mode));
      // Of the two flags exactly one must be 1: both clear gives 0 and both set gives 2, and
      // either sum is a fault.
      if (row.mais + row.menos != 1)
        fault(rule::kElbows, "row ", k, ": turns neither one way nor the other (mais ", row.mais,
              ", menos ", row.menos, ")");
    }
  }

  void teleport() {
    // A heading written for a room without entrances is not a fault. Where there are entrances but
    // no exit square, teleportExitSide is 0, so a written heading fails the comparison below.
    if (room_.teleportEntrances == 0) return;
    if (league_.teleportHeading == 0)
      fault(rule::kTeleport, "the room has ", room_.teleportEntrances,
            " teleport entrances and the league writes no exit heading");
    else if (league_.teleportHeading != room_.teleportExitSide)
      fault(rule::kTeleport, "the league sends racers out ", headingName(league_.teleportHeading),
            ", the exit square opens ", headingName(room_.teleportExitSide));
  }

  void boxes() {
    std::set<int> numbered;
    bool everyBox = false;
    for (const devices::BoxRow& row : league_.boxRows) {
      if (row.box == devices::BoxRow::kEveryBox)
        everyBox = true;
      else
        numbered.insert(row.box);
    }
    const int n = room_.boxes;
    // Numbered rows decide first: once there is one, the room must hold as many boxes as the
    // highest number, even if a row for every box stands beside them.
    if (!numbered.empty()) {
      // The set drops repeated numbers, so for rows numbered from 1 its size equals its largest
      // number only when none is left out: {1, 2, 3} gives 3 and 3, {1, 3} gives 2 and 3, which is
      // a gap.
      const bool oneToN = static_cast<int>(numbered.size()) == *numbered.rbegin();
      if (!oneToN || n != *numbered.rbegin())
        fault(rule::kBoxes, "the effect table has rows for boxes 1 to ", *numbered.rbegin(),
              oneToN ? "" : " with gaps", ", the room holds ", n, " boxes");
    } else if (everyBox && n == 0) {
      fault(rule::kBoxes, "the effect table has a row for every box, the room holds none");
    } else if (!everyBox && n > 0) {
      // Also where another stage of the same maze has rows: a box that does
      // nothing in this one would teach the player the wrong thing.
      fault(rule::kBoxes, "the effect table has no row for the stage, the room holds ", n,
            " boxes (a room of a shared maze may leave them out: boxes none)");
    }
  }

  void devicesByLevel() {
    const int level = league_.complex;
    // Faults only a device that is present below its level: two crossings at level 3 are reported,
    // no crossings at level 1 pass.
    auto need = [&](int count, int lowest, const char* what) {
      if (count > 0 && level < lowest)
        fault(rule::kDevices, "the room holds ", count, " ", what, " at attribute level ", level,
              " (they play from level ", lowest, ")");
    };
    need(room_.paintings, 2, "paintings");
    need(room_.officers, 3, "police officers");
    need(room_.crossings, 4, "road crossings");
  }

  void picture() {
    if (league_.picture != room_.picture)
      fault(rule::kPicture, "the league draws ", league_.picture, ", the maze file ",
            room_.mazeFile, " draws ", room_.picture);
    if (f_.thumbnail.sprite != room_.picture)
      fault(rule::kPicture, "the selection screen shows ", f_.thumbnail.sprite,
            ", the maze file draws ", room_.picture);
    // Stages may share a picture only if one maze file builds them.
    for (const auto& [stage, file] : f_.samePictureFiles)
      if (file != room_.mazeFile)
        fault(rule::kSharedMaze, "shares its picture with ", stage, ", which is built from ", file,
              ", not from ", room_.mazeFile);
  }

  void thumbnail() {
    const Thumbnail& t = f_.thumbnail;
    // Without a sprite there is no size to measure, and the size check would only add a second,
    // misleading fault.
    if (t.width == 0) {
      fault(rule::kThumbnail, "there is no picture ", t.sprite);
      return;
    }
    // In whole pixels, as the panel draws it.
    const double longer = std::round(std::max(t.width, t.height) * t.scale);
    const double shorter = std::round(std::min(t.width, t.height) * t.scale);
    // A respawn point far down (or right) in the table, on the fixed scale of
    // the panel, can leave no grid short enough: there the picture ends just
    // past the respawn cell.
    const double least = t.width >= t.height ? t.leastWidth : t.leastHeight;
    // The limit rises above 200 only when the respawn cell needs it. At a scale of 0.235 a least
    // width of 870 gives 204, so a picture 870 wide passes, while one 900 wide draws at about 212
    // and fails.
    const double most = std::max(kPanelHigh, std::round(least * t.scale));
    if (longer < kPanelLow || longer > most || shorter < kStripBelow)
      fault(rule::kThumbnail, t.sprite, " is ", t.width, " by ", t.height, " pixels, ",
            std::round(t.width * t.scale), " by ", std::round(t.height * t.scale),
            " in its panel at scale ", t.scale, "; it should be about ", std::round(most / t.scale),
            " on its larger side and at least ", std::round(kStripBelow / t.scale),
            " on the other");
  }

  void firstFrame() {
    for (const FirstView& v : f_.firstFrame.views) {
      const engine::Box view = viewLeftOfTheDisplay(v);
      // Keyed by thing, place and piece, so things of one name in one spot give one line. The set
      // starts afresh for each language, whose pieces may lie elsewhere.
      std::set<std::string> named;  // one line for each thing under each piece
      for (const SeenThing& t : v.things) {
        // What stands where the view begins is tested even outside the view; other things count
        // only if they reach into it.
        if (!t.whereTheViewBegins && !t.box.overlaps(view)) continue;
        for (const ScreenPiece& p : v.pieces)
          if (under(t.box, p) && named.insert(t.name + " " + box(t.box) + p.name).second)
            fault(rule::kFirstFrame, "in ", v.language, ", ", t.name, " ", box(t.box),
                  " lies under ", p.name);
      }
      // The corridor check is left out for a maze larger than the screen.
      if (!f_.firstFrame.mazeFitsScreen) continue;
      // A maze that fits the screen shows all of its way, clear of the goal.
      for (const engine::Box& c : v.corridors)
        for (const ScreenPiece& p : v.pieces)
          if (p.name == piece::kGoalLabel && c.overlaps(p.box))
            fault(rule::kFirstFrame, "in ", v.language, ", the corridor ", box(c), " lies under ",
                  p.name);
    }
  }

  const StageFacts& f_;
  const RoomSide& room_;
  const LeagueSide& league_;
  std::vector<std::string> faults_;
};

}  // namespace

// The facts need to live only for this call: the lines returned are strings of their own.
std::vector<std::string> disagreements(const StageFacts& facts) {
  return Rules(facts).run();
}

}  // namespace leagues::testing
