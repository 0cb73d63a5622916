/*
 * Turns a maze into a flat list of room instances. A builder runs through its phases in a fixed
 * order, each appending to the same list, so the order of the calls in build() is the creation
 * order of the room. Triggers, resets and markers are boxes scaled from one sprite size and placed
 * by the geometry functions, while racers and devices stand at or near cell centres. The distances
 * to the finish are worked out once, up front, and feed the direction markers on the links. The
 * maze must have a start and a finish, as both are looked up without a test.
 */
#include "mazes/format/compiler.h"

#include <string>

#include "common/colours.h"
#include "common/heading.h"
#include "mazes/format/geometry.h"
#include "mazes/format/walls.h"
#include "racers/corners.h"
#include "racers/forks.h"
#include "racers/markers.h"
#include "racers/obj_shadow.h"
#include "racers/stage_kinds.h"

namespace mazes {
namespace {

using engine::InstanceSpec;
using geometry::Rect;
using geometry::Span;

// The hedge green of the maze pictures, shown where a maze smaller than the
// screen leaves room uncovered.
constexpr std::uint32_t kHedge = 61 << 16 | 94 << 8 | 46;

// std::to_string writes six decimals, and the trailing zeros are cut: 4.5 becomes "4.5" and 100
// becomes "100", because the cut stops at the decimal point and the point goes last. Anything
// finer than six decimals is lost.
std::string num(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// Emits the room's instances phase by phase.
class Builder {
 public:
  // The maze is held by reference and must outlive the builder.
  explicit Builder(const Maze& m) : m_(m), distances_(distancesToFinish(m)) {}

  // Meant for one call per builder, since the phases append to room_ and a second call would add
  // every instance again.
  engine::RoomData build() {
    room_.name = m_.room;
    room_.width = geometry::roomWidth(m_);
    room_.height = geometry::roomHeight(m_);
    room_.follow = m_.follow;
    room_.background = kHedge;
    room_.picture = m_.picture;
    racers();
    race();
    for (const Rect& w : walls(m_)) box(racers::ObjWall::kKind, w);
    eachCell([&](CellRef c) { cellTriggers(c); });
    // Two passes over the links, so that all the link resets are created before the first marker.
    eachLink([&](CellRef c, int h) { linkCells(c, h); });
    eachLink([&](CellRef c, int h) { linkMarkers(c, h); });
    at(racers::ObjMina::kKind, *find(m_, CellType::Start));
    eachCell([&](CellRef c) { device(c); });
    if (m_.camera) {
      at(racers::kGOD.name, *find(m_, CellType::Start));
      room_.instances.push_back({racers::kJoy.name, 0, 0, {}});
    }
    // The league's text is itself the kind of the instance.
    if (!m_.league.empty()) room_.instances.push_back({m_.league, 0, 0, {}});
    return room_;
  }

 private:
  template <class F>
  void eachCell(F f) {
    for (int r = 0; r < m_.rows; ++r)
      for (int c = 0; c < m_.cols; ++c)
        if (m_.at(c, r)) f(CellRef{c, r});
  }
  // Each link once, from the cell above or to the left of it.
  template <class F>
  void eachLink(F f) {
    // Looking only down (1) and right (4) visits a shared link once; the cell at its other end
    // sees it as up or left and skips it.
    eachCell([&](CellRef c) {
      for (int h : {1, 4})
        if (m_.at(c.col, c.row)->open[h]) f(c, h);
    });
  }
  const Cell& cell(CellRef c) const { return *m_.at(c.col, c.row); }

  // The reference points into the instance vector and is valid only until the next instance is
  // added, so callers must finish their settings before they add another.
  InstanceSpec& at(const std::string& kind, CellRef c) {
    room_.instances.push_back({kind, geometry::centreX(m_, c), geometry::centreY(m_, c), {}});
    return room_.instances.back();
  }
  // Sizes become scales of the 16-pixel sprite: a band 16 wide and 48 high gets xscale 1 and
  // yscale 3, and a 2-pixel band gets 0.125.
  void box(const std::string& kind, const Rect& r) {
    room_.instances.push_back({kind,
                               r.left,
                               r.top,
                               {{"xscale", num(r.width() / geometry::kLogicSprite)},
                                {"yscale", num(r.height() / geometry::kLogicSprite)}}});
  }

  // The race controller on the finish; the start heading is the maze's alone.
  void race() {
    InstanceSpec& c = at(racers::kChegada.name, *find(m_, CellType::Finish));
    // A heading of 0 means the maze fixes none, and the setting is then left out.
    if (m_.startHeading != 0)
      c.settings[racers::kStartHeading.name] = std::to_string(m_.startHeading);
  }

  void racers() {
    CellRef s = *find(m_, CellType::Start);
    // Racers that set off up or down are spread along x, and others, including those with no fixed
    // heading, along y.
    bool acrossX = m_.startHeading == common::kDown || m_.startHeading == common::kUp;
    for (int i = 0; i < m_.racers; ++i) {
      // Side by side across the corridor, from one wall to the other.
      double offset = -12 + 24.0 * i / (m_.racers - 1);
      room_.instances.push_back({std::string(common::colour(i + 1).object),
                                 geometry::centreX(m_, s) + (acrossX ? offset : 0),
                                 geometry::centreY(m_, s) + (acrossX ? 0 : offset),
                                 {}});
    }
  }

  void cellTriggers(CellRef at) {
    const Cell& c = cell(at);
    Shape shape = shapeOf(c);
    // Corner, tee and cross triggers go only into plain cells, so they never share a cell with a
    // device, the start or the finish.
    if (c.type == CellType::Plain && shape == Shape::Corner) corner(at, c);
    if (c.type == CellType::Plain && shape == Shape::Tee) tee(at, c);
    if (c.type == CellType::Plain && shape == Shape::Cross)
      box(racers::ObjFork::kKind, fromSideSquare(at, geometry::kCrossTrigger));
    if (hasForcedTurn(m_, at)) {
      int closed = opposite(openSide(c));
      // A racer put down at the centre covers 12 to 36 pixels from the closed wall. A trigger 12
      // deep only meets its edge and does not overlap it, whereas the usual 26 would catch it at
      // once.
      bool landing = c.type == CellType::TeleportOut || c.type == CellType::Respawn;
      box(racers::ObjForcedTurn::kKind,
          geometry::fromSide(m_, at, closed, {0, geometry::kCell},
                             landing ? geometry::kLandingReach : geometry::kDeadEndReach));
    }
    if (c.type == CellType::BridgeAcross || c.type == CellType::BridgeAlong) bridge(at, c);
    // Created here and not in device(), which puts it ahead of the link markers. The parameter
    // hides the method of the same name, hence this->.
    if (c.type == CellType::Painting) this->at(racers::ObjPainting::kKind, at);
  }

  // Applies one span to both axes: 16 to 32 gives a 16-pixel square in the middle of the cell.
  Rect fromSideSquare(CellRef at, Span s) {
    Rect c = geometry::cellRect(m_, at);
    return {c.left + s.from, c.top + s.from, c.left + s.to, c.top + s.to};
  }

  // The first open side in heading order, or 0 for a cell closed all round.
  static int openSide(const Cell& c) {
    for (int h = 1; h <= 4; ++h)
      if (c.open[h]) return h;
    return 0;
  }

  void corner(CellRef at, const Cell& c) {
    static constexpr const char* kKinds[] = {
        racers::ObjCornerDownRight::kKind, racers::ObjCornerDownLeft::kKind,
        racers::ObjCornerUpRight::kKind, racers::ObjCornerUpLeft::kKind};
    int vertical = c.open[1] ? 1 : 3, horizontal = c.open[4] ? 4 : 2;
    // Kinds are named by their open sides: up adds 2 and left adds 1, so a corner open up and
    // right takes entry 2.
    int kind = (vertical == 1 ? 0 : 2) + (horizontal == 4 ? 0 : 1);
    // The trigger fills the closed corner, against both walls.
    int closedV = opposite(vertical), closedH = opposite(horizontal);
    // The trigger is where two bands along the closed walls cross. For a corner open down and
    // right, the top band (48 by 26) and the left band (26 by 48) share a 26-pixel square at the
    // top left.
    Rect r = geometry::fromSide(m_, at, closedV, {0, geometry::kCell}, geometry::kCornerReach);
    Rect h = geometry::fromSide(m_, at, closedH, {0, geometry::kCell}, geometry::kCornerReach);
    box(kKinds[kind], {std::max(r.left, h.left), std::max(r.top, h.top), std::min(r.right, h.right),
                       std::min(r.bottom, h.bottom)});
  }

  // Expects exactly one closed side, whose heading picks the kind; slot 0 is a filler. The trigger
  // is 16 pixels wide and reaches 26 in from the closed side, 2 past the cell's centre.
  void tee(CellRef at, const Cell& c) {
    static constexpr const char* kByClosed[] = {
        "", racers::ObjForkNoDown::kKind, racers::ObjForkNoLeft::kKind, racers::ObjForkNoUp::kKind,
        racers::ObjForkNoRight::kKind};
    int closed = 0;
    for (int h = 1; h <= 4; ++h)
      if (!c.open[h]) closed = h;
    box(kByClosed[closed],
        geometry::fromSide(m_, at, closed, geometry::kTeeAcross, geometry::kTeeReach));
  }

  // A bridge cell at each end of the passage under the deck, and a cell reset
  // between them so that a racer meets them as a pair.
  void bridge(CellRef at, const Cell& c) {
    // BridgeAcross has its deck running left and right, so the passage beneath goes up and down;
    // BridgeAlong is the other way round.
    bool passageUpDown = c.type == CellType::BridgeAcross;
    Rect cr = geometry::cellRect(m_, at);
    Span s = geometry::kBridgeReset;
    box(racers::ObjCellReset::kKind,
        passageUpDown ? Rect{cr.left, cr.top + s.from, cr.right, cr.top + s.to}
                      : Rect{cr.left + s.from, cr.top, cr.left + s.to, cr.bottom});
    const int ends[2] = {passageUpDown ? 1 : 2, passageUpDown ? 3 : 4};
    for (int h : ends)
      box(racers::ObjShadow::kKind, geometry::linkBand(m_, at, h, geometry::kBridgeCell));
    InstanceSpec& deck = this->at(racers::ObjBridgeDeck::kKind, at);
    // Only the turned deck carries an angle. Reading a room back relies on this to tell the two
    // bridge types apart.
    if (!passageUpDown) deck.settings["angle"] = "90";
  }

  // A 2-pixel band across the middle of the 72-pixel link, from 35 to 37, so it lies equally far
  // from both cells.
  void linkCells(CellRef from, int h) {
    box(racers::ObjCellReset::kKind, geometry::linkBand(m_, from, h, geometry::kLinkReset));
  }

  void linkMarkers(CellRef from, int h) {
    // An open side is taken to have a neighbour beyond it, so the result is used without a test.
    CellRef to = *neighbour(m_, from, h);
    // Each end of the link describes the cell it adjoins, for racers about to enter it. On a link
    // going right, the far band speaks to racers heading right into the next cell, and the near
    // band to racers heading left into this one.
    zone(to, h, geometry::linkBand(m_, from, h, geometry::kZoneFar));
    zone(from, opposite(h), geometry::linkBand(m_, from, h, geometry::kZoneNear));
    if (rearms(from))
      box(racers::ObjSprint::kKind, geometry::linkBand(m_, from, h, geometry::kRearmNear));
    if (rearms(to))
      box(racers::ObjSprint::kKind, geometry::linkBand(m_, from, h, geometry::kRearmFar));
  }

  // Devices latch the racer; a re-arm marker past each one keeps a later
  // decision free to act. The start's link holds one too, so that every
  // stage has one for the debug view.
  bool rearms(CellRef c) const { return isDeviceCell(cell(c)) || cell(c).type == CellType::Start; }

  void zone(CellRef into, int heading, const Rect& band) {
    if (!readsMarkers(m_, into)) return;
    // The choice depends on the heading of arrival, so the same cell can get different markers on
    // each of its links.
    Choice ch = choiceAt(m_, distances_, into, heading);
    // Exits are a bit set with one marker for each bit, stacked on the same band: a value of 5
    // places the markers for 1 and 4.
    for (int bit : {1, 2, 4, 8})
      if (ch.exits & bit) box(racers::exitBitMarker(bit), band);
    // Preferred and second count from 1, with 0 for none, while the marker arrays count from 0.
    if (ch.preferred) box(racers::kPreferredMarkers[ch.preferred - 1], band);
    if (ch.second) box(racers::kSecondMarkers[ch.second - 1], band);
  }

  void device(CellRef at) {
    switch (cell(at).type) {
      case CellType::Box:
        this->at(racers::kMix.name, at);
        break;
      case CellType::Police:
        this->at(racers::kBlitz.name, at);
        break;
      case CellType::Crossing:
        crossing(at);
        break;
      case CellType::Elbow:
        elbow(at);
        break;
      case CellType::Death:
        this->at(racers::kMorte.name, at);
        break;
      case CellType::TeleportIn:
        this->at(racers::kA.name, at);
        break;
      case CellType::TeleportOut:
        this->at(racers::kB.name, at);
        break;
      // The remaining types need nothing here: the finish has its controller from race(), and
      // bridges and paintings were placed by cellTriggers().
      default:
        break;
    }
  }

  // Every elbow holds the way in of each elbow of the maze, numbered in
  // reading order as the elbows take their numbers.
  void elbow(CellRef at) {
    InstanceSpec& e = this->at(racers::kCannon.name, at);
    int k = 0;
    // The scan runs in the same order for every elbow, so a given row number names the same elbow
    // in all of them. It adds no instances, which keeps the reference e valid.
    eachCell([&](CellRef c) {
      if (cell(c).type != CellType::Elbow) return;
      const std::string row =
          std::string(racers::kElbowWayIn.name) + "[" + std::to_string(++k) + "]";
      e.settings[row] = std::to_string(wayIn(c));
    });
  }

  // An elbow cell with no entry in the maze's list gets 0, which is no side.
  int wayIn(CellRef c) const {
    for (const ElbowEntry& e : m_.elbows)
      if (e.col == c.col && e.row == c.row) return e.side;
    return 0;
  }

  // The respawn point of the maze and its marker, by default 6 pixels left of
  // and above it.
  void crossing(CellRef at) {
    constexpr double kMarkerOffset = 6;
    InstanceSpec& p = this->at(racers::kPista.name, at);
    // A crossing needs the maze's respawn point to be set, as it is read without a test. For a
    // point at 300, 420 with no marker of its own, the marker goes to 294, 414.
    auto [x, y] = *m_.respawnPoint;
    auto [markerX, markerY] =
        m_.respawnMarker.value_or(std::pair{x - kMarkerOffset, y - kMarkerOffset});
    p.settings[racers::kRespawnX.name] = num(x);
    p.settings[racers::kRespawnY.name] = num(y);
    p.settings[racers::kRespawnMarkerX.name] = num(markerX);
    p.settings[racers::kRespawnMarkerY.name] = num(markerY);
    p.settings[racers::kRespawnHeading.name] = std::to_string(m_.respawnHeading);
  }

  const Maze& m_;
  std::vector<int> distances_;
  engine::RoomData room_;
};

}  // namespace

engine::RoomData compile(const Maze& m) {
  return Builder(m).build();
}

}  // namespace mazes
