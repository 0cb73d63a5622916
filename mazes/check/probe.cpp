#include "mazes/check/probe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "common/colours.h"
#include "common/heading.h"
#include "common/scratch_folder.h"
#include "mazes/check/probe_world.h"
#include "mazes/format/geometry.h"
#include "racers/corners.h"
#include "racers/forks.h"
#include "racers/kinds.h"
#include "racers/markers.h"
#include "racers/obj_bola.h"
#include "racers/obj_shadow.h"
#include "racers/stage_kinds.h"

namespace mazes::check {
namespace {

namespace geo = mazes::geometry;
using mazes::CellRef;

constexpr int kMaxSpeed = 12;
constexpr double kOffsets[] = {-12, -6, 0, 6, 12};
constexpr long kMaxFrames = 600;
constexpr size_t kMostRunsAtOnce = 4000;
// A racer is retired in the link after the cell it comes to, so a room run
// needs the rows of cells this far above and below the ones its racers leave.
constexpr int kRowsAround = 2;

enum class Role { Reset, Rearm, Decision, ForcedTurn, Preferred, Second, Heading, Other };

struct Contact {
  engine::Instance* other;
  Role role;
  int number;  // marker number
  double latch, restart, caso, lulu, sub;
};

// One racer's trip from one cell through the next.
struct Run {
  CellRef from, to;
  int heading = 0, speed = 0;
  double offset = 0;
  int exit = 0;  // the exit it is sent through at `to`; 0: as the cell sends it
  // A racer put down in `from` by a device, at this point, rather than sent
  // along the link from it.
  std::optional<std::pair<double, double>> putAt;
  bool latched = true;
  const char* putBy = nullptr;
  bool reachedTo = false, decidedAtTo = false, done = false;
  int decider = -1;               // the decision that set the latch since the last clear
  std::vector<Contact> contacts;  // of the current frame
};

geo::Rect rectOf(const engine::Instance& i) {
  engine::Box b = i.bbox();
  return {b.left, b.top, b.right, b.bottom};
}

class Prober {
 public:
  Prober(const engine::RoomData& room, const mazes::Maze& graph, const Progress& progress)
      : room_(room), m_(graph), progress_(progress) {}

  std::vector<Fault> run() {
    planRuns();
    hooks_.elbowExit = [this](const engine::Instance& r) { return runs_[runOf_.at(r.id())].exit; };
    hooks_.finished = [this](engine::Instance& r, const char*) { finish(r); };
    hooks_.touched = [this](engine::Instance& r, engine::Instance& device) { record(r, device); };
    // The probe's own look at each contact comes before the racer's handler,
    // so it sees the racer as the cell found it.
    racers::registerKindsOnly(kinds_);
    registerRecorders();
    racers::registerCollisionHandlers(kinds_);
    addStandIns(kinds_, hooks_);
    addProbeSprites(sprites_);
    // One room run per two rows of cells the racers leave, speed and exit, and
    // no more than so many racers at once: crowds of racers in one place make
    // every contact search slow, a room run lasts as long as its slowest
    // racer, and a wide maze would hold all its racers in memory.
    std::vector<Run> all = std::move(runs_);
    auto batch = [](const Run& r) { return std::tuple{r.from.row / 2, r.speed, r.exit}; };
    std::stable_sort(all.begin(), all.end(),
                     [&](const Run& a, const Run& b) { return batch(a) < batch(b); });
    for (size_t begin = 0; begin < all.size();) {
      size_t end = begin;
      while (end < all.size() && end - begin < kMostRunsAtOnce &&
             batch(all[end]) == batch(all[begin]))
        ++end;
      runs_.assign(std::make_move_iterator(all.begin() + begin),
                   std::make_move_iterator(all.begin() + end));
      race();
      begin = end;
      if (progress_) progress_(end, all.size());
    }
    return faults_;
  }

 private:
  void race() {
    engine::RoomData room = probeRoom();
    // One name for every room run, so that the library keeps only the last.
    room.name += "#probe";
    rooms_.add(room);
    engine::IniStore ini(settings_.path());
    engine::NullRenderer renderer;
    engine::NullAudio audio;
    engine::NoEvents events;
    engine::TickClock clock;
    engine::RuntimeOptions options;
    options.seed = 1;
    options.fixedFrameMicros = engine::kTickMicros;
    engine::Runtime rt(kinds_, rooms_, sprites_, ini, {renderer, audio, events, clock}, options);
    rt_ = &rt;
    rt.start(room.name);
    launchRacers();
    for (long f = 0; f < kMaxFrames && remaining_ > 0; ++f) {
      rt.runFrame();
      for (Run& r : runs_) examine(r);
    }
    for (Run& r : runs_)
      if (!r.done) fault(r.to, Rule::ReachesNextCell, r, "a racer never leaves the cell");
    rt_ = nullptr;
  }

  // --- set-up -----------------------------------------------------------------
  void planRuns() {
    for (int row = 0; row < m_.rows; ++row)
      for (int col = 0; col < m_.cols; ++col)
        for (int h = 1; h <= 4; ++h)
          if (auto to = mazes::neighbour(m_, {col, row}, h)) addRuns({col, row}, *to, h, Run{});
    if (m_.respawnPoint && mazes::find(m_, mazes::CellType::Crossing))
      planPutDown(*m_.respawnPoint, m_.respawnHeading, true, "the respawn point");
    for (const engine::InstanceSpec& i : room_.instances)
      if (i.kind == racers::kB.name && mazes::find(m_, mazes::CellType::TeleportIn)) {
        planPutDown({i.x, i.y}, teleportHeading(), false, "the teleport exit");
        break;
      }
  }

  // Run-over racers are put down latched, as the crossing leaves them;
  // teleported ones as they were when they jumped, past a cell reset.
  void planPutDown(std::pair<double, double> at, int heading, bool latched, const char* by) {
    std::optional<CellRef> from = geo::cellAt(m_, at.first, at.second);
    if (!from || !m_.at(from->col, from->row) || heading < 1 || heading > 4) return;
    std::optional<CellRef> to = mazes::neighbour(m_, *from, heading);
    if (!to) return;  // the route proof names it
    Run like;
    like.putAt = at;
    like.latched = latched;
    like.putBy = by;
    addRuns(*from, *to, heading, like);
  }

  // One run at every speed, offset and exit of the cell it comes to.
  void addRuns(CellRef from, CellRef to, int heading, const Run& like) {
    for (int v = 1; v <= kMaxSpeed; ++v)
      for (double o : kOffsets)
        for (int exit : exitsToTry(to, heading)) {
          Run run = like;
          run.from = from;
          run.to = to;
          run.heading = heading;
          run.speed = v;
          run.offset = o;
          run.exit = exit;
          runs_.push_back(std::move(run));
        }
  }

  std::vector<int> exitsToTry(CellRef to, int heading) const {
    const mazes::Cell& c = *m_.at(to.col, to.row);
    std::vector<int> exits;
    bool elbow = c.type == mazes::CellType::Elbow;
    if (!elbow && !mazes::isFork(m_, to)) return {0};
    for (int h = 1; h <= 4; ++h)
      if (c.open[h] && (elbow || h != mazes::opposite(heading))) exits.push_back(h);
    return exits;
  }

  void registerRecorders() {
    auto role = [&](const std::string& kind, Role r, int number = 0) {
      roles_[kind] = {r, number};
      kinds_.addCollision(racers::ObjBola::kKind, kind,
                          [this](engine::Instance& s, engine::Instance& o) { record(s, o); });
    };
    role(racers::ObjCellReset::kKind, Role::Reset);
    role(racers::ObjSprint::kKind, Role::Rearm);
    role(racers::ObjForcedTurn::kKind, Role::ForcedTurn);
    for (const racers::CornerShape& c : racers::kCorners) role(c.kind, Role::Decision);
    for (const racers::ForkShape& f : racers::kForks) role(f.kind, Role::Decision, 1);
    for (const char* k : {racers::ObjPainting::kKind, racers::ObjShadow::kKind})
      role(k, Role::Decision);
    // Devices and the finish act from their side and report their contacts.
    for (engine::KindName k :
         {racers::kMix, racers::kBlitz, racers::kPista, racers::kCannon, racers::kChegada})
      roles_[k.name] = {Role::Decision, 0};
    for (int n = 1; n <= 4; ++n) {
      role(racers::kPreferredMarkers[n - 1], Role::Preferred, n);
      role(racers::kSecondMarkers[n - 1], Role::Second, n);
      role(racers::kHeadingMarkers[n - 1], Role::Heading, n);
    }
    for (engine::KindName k : {racers::kA, racers::kMorte}) role(k.name, Role::Other);
  }

  // The rows of the room that this room run's racers go through: those
  // around the cells they leave, and around the teleport exit, where a
  // teleport entrance puts them.
  std::vector<geo::Rect> bandsOfRuns() const {
    int top = m_.rows, bottom = 0;
    for (const Run& r : runs_) {
      top = std::min(top, r.from.row - kRowsAround);
      bottom = std::max(bottom, r.from.row + kRowsAround);
    }
    std::vector<geo::Rect> bands{rows(top, bottom)};
    if (auto exit = mazes::find(m_, mazes::CellType::TeleportOut))
      bands.push_back(rows(exit->row - kRowsAround, exit->row + kRowsAround));
    return bands;
  }

  // Rows of cells with the links above and below them, across the room.
  geo::Rect rows(int top, int bottom) const {
    return {-geo::kPitch, m_.originY + geo::kPitch * (top - 1), room_.width + geo::kPitch,
            m_.originY + geo::kPitch * (bottom + 2)};
  }

  // The room without its own racers, camera and league object, and without
  // what lies beyond the rows its racers go through, with the probe's
  // racers last.
  engine::RoomData probeRoom() {
    engine::RoomData probe = room_;
    probe.instances.clear();
    probe.follow.clear();
    bands_ = bandsOfRuns();
    for (const engine::InstanceSpec& i : room_.instances) {
      if (i.kind.starts_with(racers::ObjBola::kKind) || !kinds_.find(i.kind)) continue;
      if (!inBand(i)) continue;
      probe.instances.push_back(i);
      // The stand-ins hold none of the real kinds' settings.
      if (isStandIn(i.kind)) probe.instances.back().settings.clear();
    }
    firstRacer_ = static_cast<int>(probe.instances.size());
    for (size_t k = 0; k < runs_.size(); ++k) {
      const Run& r = runs_[k];
      // Just past the cell it leaves, clear of that cell's zone and bridge
      // cells but before the link's cell reset, latched as after a decision.
      geo::Rect band = geo::linkBand(m_, r.from, r.heading, {9, 33});
      auto [x, y] =
          r.putAt.value_or(std::pair{(band.left + band.right) / 2, (band.top + band.bottom) / 2});
      (r.heading == common::kDown || r.heading == common::kUp ? x : y) += r.offset;
      probe.instances.push_back({std::string(common::colour(int(k % 8) + 1).object),
                                 x,
                                 y,
                                 {{"manSpeed", std::to_string(r.speed)},
                                  {"manLucky", "1000"},
                                  {"manFoco", "1000"},
                                  {"manColision", r.latched ? "1" : "0"},
                                  {"visible", "0"}}});
    }
    for (engine::InstanceSpec& i : probe.instances)
      if (i.kind == racers::kA.name)
        i.settings[racers::kTeleportHeading.name] = std::to_string(teleportHeading());
    return probe;
  }

  bool inBand(const engine::InstanceSpec& i) const {
    auto scale = [&](const char* key) {
      auto it = i.settings.find(key);
      return it == i.settings.end() ? 1.0 : std::stod(it->second);
    };
    const double height =
        i.kind == racers::ObjWall::kKind ? geo::kLogicSprite * scale("yscale") : 0;
    return std::any_of(bands_.begin(), bands_.end(), [&](const geo::Rect& band) {
      return i.y + height >= band.top && i.y <= band.bottom;
    });
  }

  static bool isStandIn(const std::string& kind) {
    for (engine::KindName k : {racers::kChegada, racers::kMix, racers::kBlitz, racers::kPista,
                               racers::kCannon, racers::kMorte, racers::kA, racers::kB})
      if (kind == k.name) return true;
    return false;
  }

  int teleportHeading() const {
    auto exit = mazes::find(m_, mazes::CellType::TeleportOut);
    if (!exit) return 0;
    for (int h = 1; h <= 4; ++h)
      if (m_.at(exit->col, exit->row)->open[h]) return h;
    return 0;
  }

  void launchRacers() {
    const auto& all = rt_->instances();
    runOf_.clear();
    for (size_t k = 0; k < runs_.size(); ++k) {
      auto& racer = static_cast<racers::ObjBola&>(*all[firstRacer_ + k]);
      runOf_[racer.id()] = k;
      racer.head(runs_[k].heading);
    }
    remaining_ = static_cast<int>(runs_.size());
  }

  // --- during the frame -------------------------------------------------------
  void record(engine::Instance& self, engine::Instance& other) {
    auto it = runOf_.find(self.id());
    if (it == runOf_.end()) return;
    Run& r = runs_[it->second];
    if (r.done) return;
    auto& racer = static_cast<racers::ObjBola&>(self);
    auto [role, number] = roles_.at(other.kindName());
    r.contacts.push_back({&other, role, number, racer.manColision, racer.restart, racer.caso,
                          racer.lulu, racer.sub});
    // To see every exit, the racer is sent the run's way once the markers
    // have had their say (checked after the frame).
    if (role == Role::Decision && number == 1 && racer.manColision == 0 && r.exit &&
        inCell(other, r.to))
      racer.lulu = r.exit;
  }

  void finish(engine::Instance& racer) {
    auto it = runOf_.find(racer.id());
    if (it != runOf_.end()) retire(runs_[it->second], racer);
  }

  void retire(Run& r, engine::Instance& racer) {
    if (r.done) return;
    r.done = true;
    --remaining_;
    static_cast<racers::ObjBola&>(racer).colocacao = 1;
    // Each retired racer alone, far off the room: racers piled on one spot
    // would each meet all the others every frame.
    const auto k = static_cast<double>(&r - runs_.data());
    racer.setPosition(-1000 - 100 * std::fmod(k, 256), -1000 - 100 * std::floor(k / 256));
    racer.setSpeed(0);
  }

  // --- after the frame --------------------------------------------------------
  void examine(Run& r) {
    if (r.done) return r.contacts.clear();
    std::vector<Contact> contacts = std::move(r.contacts);
    r.contacts.clear();
    engine::Instance& racer = *instanceOf(r);
    checkFamilies(r, contacts);
    bool onReset = false, onRearm = false;
    for (const Contact& c : contacts) {
      onReset |= c.role == Role::Reset;
      onRearm |= c.role == Role::Rearm;
      if (inCell(*c.other, r.to)) r.reachedTo = true;
    }
    for (const Contact& c : contacts) {
      if (c.role == Role::Decision) decision(r, c, onReset);
      if (c.role == Role::ForcedTurn && inCell(*c.other, r.to)) forcedTurn(r, c);
    }
    bool onDecider = std::any_of(contacts.begin(), contacts.end(), [&](const Contact& c) {
      return c.role == Role::Decision && c.other->id() == r.decider;
    });
    if (onRearm && onDecider)
      fault(cellOf(r.decider), Rule::RearmPastDecision, r,
            "a re-arm marker touched while still on the decision");
    if (onReset || onRearm) r.decider = -1;
    if (r.done) return;
    geo::Rect box = rectOf(racer);
    if (box.left < 0 || box.top < 0 || box.right > room_.width || box.bottom > room_.height ||
        rt_->solidAt(racer.bbox(), &racer)) {
      fault(r.to, Rule::InsideCorridors, r, "a racer runs into a wall");
      return retire(r, racer);
    }
    if (std::none_of(bands_.begin(), bands_.end(),
                     [&](const geo::Rect& band) { return box.overlaps(band); })) {
      fault(r.to, Rule::ReachesNextCell, r, "a racer runs on past the next cell");
      return retire(r, racer);
    }
    if (box.overlaps(geo::cellRect(m_, r.to))) r.reachedTo = true;
    for (const Contact& c : contacts)
      if (c.role == Role::Reset && r.reachedTo && !inCell(*c.other, r.to)) return leave(r, racer);
  }

  void leave(Run& r, engine::Instance& racer) {
    if (needsDecision(r.to) && !r.decidedAtTo)
      fault(r.to, Rule::OneDecisionPerCell, r, "a racer passes without the cell's decision");
    retire(r, racer);
  }

  void decision(Run& r, const Contact& c, bool onReset) {
    CellRef at = cellOf(c.other->id());
    const std::string kind = c.other->kindName();
    if (onReset)
      fault(at, Rule::NoDecisionOnReset, r, kind + " touched while still on a cell reset");
    if (c.latch == 0) {
      r.decider = c.other->id();
      if (inCell(*c.other, r.to)) {
        r.decidedAtTo = true;
        if (c.number == 1) markers(r, c);
      }
    } else if (c.other->id() != r.decider) {
      fault(at, Rule::OneDecisionPerCell, r,
            r.decider < 0 ? kind + " reached with the latch still set"
                          : kind + " reached while " + rt_->byId(r.decider)->kindName() + " at " +
                                mazes::describe(cellOf(r.decider)) + " still holds the latch");
    }
  }

  void markers(Run& r, const Contact& c) {
    mazes::Choice want = mazes::choiceAt(m_, distances(), r.to, r.heading);
    auto exit = [&](double h) {
      return h >= 1 && h <= 4 && (want.exits & common::exitBit(int(h)));
    };
    if (c.caso != want.exits)
      fault(r.to, Rule::MarkersBeforeDecision, r,
            "exit set " + std::to_string(int(c.caso)) + " where the cell opens " +
                std::to_string(want.exits));
    else if (!exit(c.lulu))
      fault(r.to, Rule::MarkersBeforeDecision, r, "no preferred exit among the exits");
    else if (want.second && (!exit(c.sub) || c.sub == c.lulu))
      fault(r.to, Rule::MarkersBeforeDecision, r, "no second choice among the other exits");
    auto [seen, fresh] =
        choices_.try_emplace({r.to.col, r.to.row, r.heading}, std::pair{c.lulu, c.sub});
    if (!fresh && seen->second != std::pair{c.lulu, c.sub})
      fault(r.to, Rule::MarkersBeforeDecision, r,
            "racers coming the same way get different choices");
  }

  void forcedTurn(Run& r, const Contact& c) {
    if (c.restart != 1) return;  // already turned: the racer may still touch it
    r.decidedAtTo = true;
    int back = common::exitBit(mazes::opposite(r.heading));
    if (c.caso != back)
      fault(r.to, Rule::MarkersBeforeDecision, r,
            "exit set " + std::to_string(int(c.caso)) + " at a dead end that opens " +
                std::to_string(back));
  }

  void checkFamilies(Run& r, const std::vector<Contact>& contacts) {
    std::map<Role, std::set<int>> numbers;
    for (const Contact& c : contacts)
      if (c.role == Role::Preferred || c.role == Role::Second || c.role == Role::Heading)
        numbers[c.role].insert(c.number);
    for (auto& [role, set] : numbers)
      if (set.size() > 1)
        fault(r.to, Rule::OneMarkerPerFamily, r,
              "two markers of one family with different numbers at once");
  }

  // --- helpers ----------------------------------------------------------------
  bool needsDecision(CellRef cell) const {
    const mazes::Cell& c = *m_.at(cell.col, cell.row);
    mazes::Shape s = mazes::shapeOf(c);
    switch (c.type) {
      case mazes::CellType::Plain:
        return s == mazes::Shape::Corner || s == mazes::Shape::Tee || s == mazes::Shape::Cross ||
               s == mazes::Shape::DeadEnd;
      case mazes::CellType::Painting:
      case mazes::CellType::Box:
      case mazes::CellType::Police:
      case mazes::CellType::Crossing:
      case mazes::CellType::Elbow:
        return true;
      default:
        return mazes::hasForcedTurn(m_, cell);
    }
  }

  bool inCell(const engine::Instance& i, CellRef cell) const {
    return rectOf(i).overlaps(geo::cellRect(m_, cell));
  }

  CellRef cellOf(int id) const {
    const engine::Instance* i = rt_->byId(id);
    if (!i) return {};
    geo::Rect b = rectOf(*i);
    return geo::squareAt(m_, (b.left + b.right) / 2, (b.top + b.bottom) / 2).value_or(CellRef{});
  }

  engine::Instance* instanceOf(const Run& r) const {
    return rt_->instances()[firstRacer_ + (&r - runs_.data())];
  }

  const std::vector<int>& distances() {
    if (distances_.empty()) distances_ = mazes::distancesToFinish(m_);
    return distances_;
  }

  void fault(CellRef cell, Rule rule, const Run& r, const std::string& what) {
    if (!reported_.insert({cell.col, cell.row, int(rule), what}).second) return;
    faults_.push_back(
        {cell, rule,
         what + " (" +
             (r.putBy ? "put down at " + std::string(r.putBy) : "from " + mazes::describe(r.from)) +
             " heading " + mazes::headingWord(r.heading) + ", speed " + std::to_string(r.speed) +
             ", offset " + std::to_string(int(r.offset)) +
             (r.exit ? ", out " + std::string(mazes::headingWord(r.exit)) : "") + ")"});
  }

  const engine::RoomData& room_;
  const mazes::Maze& m_;
  const Progress& progress_;
  engine::KindRegistry kinds_;
  engine::RoomLibrary rooms_;
  engine::SpriteLibrary sprites_;
  ProbeHooks hooks_;
  // Rooms are probed side by side: each probe keeps its settings apart.
  const common::ScratchFolder settings_;
  engine::Runtime* rt_ = nullptr;
  std::vector<geo::Rect> bands_;  // of the room run
  std::vector<Run> runs_;
  std::unordered_map<int, size_t> runOf_;
  std::map<std::string, std::pair<Role, int>> roles_;
  int firstRacer_ = 0, remaining_ = 0;
  std::vector<int> distances_;
  std::map<std::tuple<int, int, int>, std::pair<double, double>> choices_;
  std::set<std::tuple<int, int, int, std::string>> reported_;
  std::vector<Fault> faults_;
};

}  // namespace

std::string ruleName(Rule rule) {
  switch (rule) {
    case Rule::OneDecisionPerCell:
      return "rule 1, one decision per cell";
    case Rule::MarkersBeforeDecision:
      return "rule 2, markers after the cell reset and before the decision";
    case Rule::NoDecisionOnReset:
      return "rule 3, no decision on a cell reset";
    case Rule::RearmPastDecision:
      return "rule 4, re-arm only past the decision";
    case Rule::OneMarkerPerFamily:
      return "rule 5, one marker of a family at a time";
    case Rule::InsideCorridors:
      return "racers stay inside the corridors";
    case Rule::ReachesNextCell:
      return "racers get through every cell";
    case Rule::RespawnLeadsOn:
      return "the respawn point leads on";
    case Rule::ElbowWayIn:
      return "racers come into an elbow only through its way in";
    case Rule::ElbowExitsLeadOn:
      return "every exit of an elbow leads on";
    case Rule::TeleportLeadsOn:
      return "the teleport exit leads on";
    case Rule::FloorReached:
      return "racers reach every cell from the start";
  }
  return "?";
}

std::vector<Fault> probeRoom(const engine::RoomData& room, const mazes::Maze& graph,
                             const Progress& progress) {
  return Prober(room, graph, progress).run();
}

}  // namespace mazes::check
