/*
 * Checks a maze graph for places where a device or a respawn would strand racers, and collects
 * faults instead of stopping at the first. The respawn point is tested first, then the elbows in
 * reading order, then the teleport. Each test ends early where a later step would need something
 * that is absent, such as a cell or an open side. The walking itself is left to the route
 * functions of mazes/format/routes.h.
 */
#include "mazes/check/route_check.h"

#include <string>

#include "mazes/format/geometry.h"
#include "mazes/format/routes.h"

namespace mazes::check {
namespace {

namespace geo = mazes::geometry;
using mazes::Arrival;
using mazes::CellRef;
using mazes::CellType;
using mazes::Way;

std::string heading(int h) {
  return mazes::headingWord(h);
}

// Names the side of a cell that a heading points to, so 1 (down) is the bottom; a number outside 1
// to 4 gives "no".
std::string side(int h) {
  static constexpr const char* kSides[] = {"no", "bottom", "left", "top", "right"};
  return h >= 0 && h <= 4 ? kSides[h] : "no";
}

std::string pixels(std::pair<double, double> p) {
  return std::to_string(int(p.first)) + " " + std::to_string(int(p.second));
}

// Keeps a reference to the maze, which must outlive it, and gathers faults in a member, so one
// object serves one run.
class RouteProof {
 public:
  explicit RouteProof(const mazes::Maze& m) : m_(m) {}

  std::vector<Fault> run() {
    respawn();
    for (int r = 0; r < m_.rows; ++r)
      for (int c = 0; c < m_.cols; ++c)
        if (m_.at(c, r) && m_.at(c, r)->type == CellType::Elbow) elbow({c, r});
    teleport();
    return faults_;
  }

 private:
  void respawn() {
    std::optional<CellRef> crossing = mazes::find(m_, CellType::Crossing);
    // A maze without a crossing or without a respawn point has nothing to prove here.
    if (!crossing || !m_.respawnPoint) return;
    auto [x, y] = *m_.respawnPoint;
    std::optional<CellRef> at = geo::cellAt(m_, x, y);
    if (!at || !m_.at(at->col, at->row))
      return fault(
          *crossing, Rule::RespawnLeadsOn,
          "the respawn point " + pixels(*m_.respawnPoint) + " lies in no cell of the maze");
    int h = m_.respawnHeading;
    // The range test must come before open[h] is read, because the heading comes from a room
    // setting and may hold any number.
    if (h < 1 || h > 4 || !m_.at(at->col, at->row)->open[h])
      return fault(*at, Rule::RespawnLeadsOn,
                   "the respawn heading " + heading(h) + " runs into a wall");
    if (!mazes::leadsOn(m_, {*at, h}))
      fault(*at, Rule::RespawnLeadsOn,
            "racers put down heading " + heading(h) + " never reach the finish");
  }

  void elbow(CellRef at) {
    std::optional<int> in = mazes::elbowWayIn(m_, at);
    if (!in) return;  // a room made without its maze file: its way in is not known
    if (!comesInThrough(at, *in))
      fault(at, Rule::ElbowWayIn,
            "racers never come in through its way in, its " + side(*in) + " side");
    // The way in is left out because a racer sent back through it would meet the traffic coming
    // in.
    for (int exit = 1; exit <= 4; ++exit)
      if (exit != *in) elbowExit(at, exit);
  }

  // From the start, the respawn point or the teleport exit.
  bool comesInThrough(CellRef elbow, int in) {
    // A racer enters through the side opposite its heading: one heading right (4) comes in through
    // the left side (2).
    auto into = [&](const Arrival& a) {
      return a.cell == elbow && mazes::opposite(a.heading) == in;
    };
    for (const Way& from : seeds())
      if (mazes::reaches(m_, from, into)) return true;
    return false;
  }

  // The ways on which racers begin to move. A start heading of 0 means none is fixed, so every
  // open side of the start counts; otherwise only the fixed one does, and only if it is open. A
  // respawn heading of 0 adds nothing.
  std::vector<Way> seeds() const {
    std::vector<Way> out;
    if (std::optional<CellRef> s = mazes::find(m_, CellType::Start))
      for (int h = 1; h <= 4; ++h)
        if (m_.at(s->col, s->row)->open[h] && (!m_.startHeading || h == m_.startHeading))
          out.push_back({*s, h});
    if (auto r = mazes::find(m_, CellType::Respawn); r && m_.respawnHeading)
      out.push_back({*r, m_.respawnHeading});
    if (auto t = teleportExit()) out.push_back(*t);
    return out;
  }

  void elbowExit(CellRef at, int exit) {
    std::string name = "exit " + heading(exit);
    mazes::Forced forced = mazes::followForced(m_, {at, exit});
    // Circles are ruled out first, so that the last arrival below is where the forced way really
    // ends.
    if (forced.circles)
      return fault(at, Rule::ElbowExitsLeadOn, name + " sends racers round in a circle");
    const Arrival& last = forced.arrivals.back();
    const mazes::Cell& stop = *m_.at(last.cell.col, last.cell.row);
    int through = mazes::opposite(last.heading);
    // Arriving at an elbow is fine only through its way in. A racer arriving with heading 1 comes
    // through side 3, so the way in must be 3; an elbow whose way in is unknown compares as
    // different.
    if (stop.type == CellType::Elbow && mazes::elbowWayIn(m_, last.cell) != through)
      return fault(
          at, Rule::ElbowWayIn,
          name + " leads back into " +
              (last.cell == at ? std::string("it") : "the elbow at " + describe(last.cell)) +
              " through its " + side(through) + " side");
    if (!mazes::leadsOn(m_, {at, exit}))
      fault(at, Rule::ElbowExitsLeadOn, name + " never reaches the finish");
  }

  // Takes the first open side in heading order; teleport() separately insists that there is just
  // one.
  std::optional<Way> teleportExit() const {
    std::optional<CellRef> t = mazes::find(m_, CellType::TeleportOut);
    if (!t) return std::nullopt;
    for (int h = 1; h <= 4; ++h)
      if (m_.at(t->col, t->row)->open[h]) return Way{*t, h};
    return std::nullopt;
  }

  void teleport() {
    std::optional<CellRef> entrance = mazes::find(m_, CellType::TeleportIn);
    // An exit without an entrance is not tested here, though seeds() still starts racers from it.
    if (!entrance) return;
    std::optional<CellRef> t = mazes::find(m_, CellType::TeleportOut);
    if (!t) return fault(*entrance, Rule::TeleportLeadsOn, "no teleport exit on the corridors");
    std::optional<Way> out = teleportExit();
    if (!out) return fault(*t, Rule::TeleportLeadsOn, "the teleport exit faces a wall");
    if (m_.at(t->col, t->row)->openCount() != 1)
      return fault(*t, Rule::TeleportLeadsOn, "the teleport exit is open on more than one side");
    if (!mazes::leadsOn(m_, *out))
      fault(
          *t, Rule::TeleportLeadsOn,
          "racers leaving the teleport exit " + heading(out->heading) + " never reach the finish");
  }

  static std::string describe(CellRef c) { return mazes::describe(c); }

  // Returns nothing, which lets the callers report and leave in a single return statement.
  void fault(CellRef cell, Rule rule, const std::string& what) {
    faults_.push_back({cell, rule, what});
  }

  const mazes::Maze& m_;
  std::vector<Fault> faults_;
};

}  // namespace

std::vector<Fault> proveRoutes(const mazes::Maze& graph) {
  return RouteProof(graph).run();
}

}  // namespace mazes::check
