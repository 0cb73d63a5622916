/*
 * Runs the rooms of a game: it checks and loads them, builds their instances, carries out room
 * changes and answers questions about what stands where. A change asked for during a frame is only
 * noted in request_, and roomRequestPhase() carries it out later, so instances are not destroyed
 * while their own code runs. Entering a room clears the old one, then spawns each instance in
 * order into the lists, the kind tables and the grid that the lookups share. The view follows the
 * camera's instance, held inside the room.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "engine/room_settings.h"

namespace engine {

Runtime::Runtime(const KindRegistry& kinds, const RoomLibrary& rooms, const SpriteLibrary& sprites,
                 IniStore& ini, Platform platform, RuntimeOptions options)
    : kinds_(kinds),
      rooms_(rooms),
      sprites_(sprites),
      ini_(ini),
      platform_(platform),
      options_(options),
      draw_(*this),
      audio_(platform.audio, options.keepLogs),
      random_(options.seed) {}

Runtime::~Runtime() = default;

void Runtime::start(std::string_view room) {
  if (!rooms_.has(room)) throw std::runtime_error("no room named " + std::string(room));
  started_ = true;
  enterRoom(std::string(room));
}

std::optional<RoomProblem> Runtime::roomProblem(std::string_view name) const {
  RoomData data;
  return loadBuildable(name, data);
}

// Fills `data` and returns nothing when the room can be built. A loading error comes back as a
// problem instead of an exception, so callers can ask without a try block.
std::optional<RoomProblem> Runtime::loadBuildable(std::string_view name, RoomData& data) const {
  using What = RoomProblem::What;
  if (!rooms_.has(name)) return RoomProblem(What::NoRoom, std::string(name));
  try {
    data = rooms_.load(name);
  } catch (const std::exception& e) {
    return RoomProblem(What::Unreadable, std::string(name), {}, {}, e.what());
  }
  return problemOf(data);
}

// Tested before the room that is left is torn down, so that a broken room
// leaves the player where they were.
std::optional<RoomProblem> Runtime::problemOf(const RoomData& room) const {
  using What = RoomProblem::What;
  if (!room.follow.empty() && kindId(room.follow) == kNoKind)
    return RoomProblem(What::UnknownFollowedKind, room.name, room.follow);
  for (const InstanceSpec& spec : room.instances) {
    const Kind* kind = kinds_.find(spec.kind);
    if (!kind) return RoomProblem(What::UnknownKind, room.name, spec.kind);
    auto placed = spec.settings.find("sprite");
    // A sprite set on the placed instance replaces the kind's default, so only the one that will
    // be used is looked for. Empty names mean no sprite and pass.
    const std::string& drawn =
        placed != spec.settings.end() ? placed->second : kind->options.sprite;
    for (const std::string& sprite : {drawn, kind->options.mask})
      if (!sprite.empty() && !sprites_.find(sprite))
        return RoomProblem(What::MissingSprite, room.name, spec.kind, sprite);
  }
  return std::nullopt;
}

// --- rooms -------------------------------------------------------------------

void Runtime::gotoRoom(std::string_view name) {
  if (ended_ || failed_) return;
  if (auto problem = gotoRoomIfBuildable(name)) {
    std::cerr << "pardelume: the game cannot show its next screen: " << problem->plain() << ". "
              << kIncompleteData << "\n";
    failed_ = true;
    // Replaces any room change already asked for in this frame.
    request_ = Request::End;
  }
}

std::optional<RoomProblem> Runtime::gotoRoomIfBuildable(std::string_view name) {
  if (ended_ || failed_) return std::nullopt;
  RoomData data;
  // On a problem, request_ and requestedData_ keep what they held, so an earlier request still
  // stands.
  if (auto problem = loadBuildable(name, data)) return problem;
  requestedData_ = std::move(data);
  request_ = Request::Goto;
  return std::nullopt;
}

// Once a room change has failed, the game's end stands: no later request of
// the frame may take its place.
void Runtime::restartRoom() {
  if (!ended_ && !failed_) request_ = Request::Restart;
}

void Runtime::endGame() {
  if (!ended_ && !failed_) request_ = Request::End;
}

void Runtime::endGameNow() {
  if (!ended_) runGameEnd();
}

void Runtime::roomRequestPhase() {
  Request request = request_;
  // Cleared before the request is carried out, so that a request made by a create() in the new
  // room is kept for the next phase.
  request_ = Request::None;
  switch (request) {
    case Request::None:
      break;
    case Request::Goto:
      enterRoom(std::move(requestedData_));
      break;
    case Request::Restart:
      // Loads the room anew by name, so changes made to room_ while playing are not carried over.
      enterRoom(room_.name);
      break;
    case Request::End:
      runGameEnd();
      break;
  }
}

void Runtime::runGameEnd() {
  // Set before the instances are told, so that a gameClose() that asks for a room or for the end
  // again is ignored and cannot start this loop a second time.
  ended_ = true;
  for (Instance* inst : order_) inst->gameClose();
  request_ = Request::None;
}

void Runtime::clearRoom() {
  grid_.clear();
  contacts_.clear();
  probes_.clear();
  probesChosen_ = false;
  byKind_.clear();
  exactKind_.clear();
  order_.clear();
  // Last, because this destroys the instances: the lists and tables above hold plain pointers to
  // them and are emptied first.
  owned_.clear();
}

void Runtime::enterRoom(const std::string& name) {
  // load() returns its own copy before anything is torn down. That lets a restart pass room_.name,
  // which the other overload replaces, and leaves the current room standing if loading throws.
  enterRoom(rooms_.load(name));
}

void Runtime::enterRoom(RoomData data) {
  if (auto problem = problemOf(data)) throw std::runtime_error(problem->technical());
  clearRoom();
  room_ = std::move(data);
  ruleMatch_.clear();
  camera_ = {};
  if (!room_.follow.empty()) {
    camera_.kind = kindId(room_.follow);
    if (camera_.kind == kNoKind)
      throw std::runtime_error("room " + room_.name + " follows unknown kind " + room_.follow);
  }
  view_ = ViewRect{};
  view_.background = room_.background;
  if (options_.keepLogs) roomChanges_.push_back({frame_, room_.name});
  for (const InstanceSpec& spec : room_.instances) spawn(spec);
  // Only after spawning, since the instance to follow does not exist before.
  updateView();
}

Instance& Runtime::spawn(const InstanceSpec& spec) {
  const Kind* kind = kinds_.find(spec.kind);
  if (!kind) throw std::runtime_error("room " + room_.name + ": unknown kind " + spec.kind);
  std::unique_ptr<Instance> made = kind->factory();
  Instance& inst = *made;
  inst.runtime_ = this;
  inst.kind_ = kind;
  // The id is the instance's place in order_, which byId() uses as an index. It must be taken
  // before the push_back below.
  inst.id_ = int(order_.size());
  const KindOptions& defaults = kind->options;
  inst.sprite = defaults.sprite;
  inst.mask = defaults.mask;
  inst.depth = defaults.depth;
  inst.visible = defaults.visible;
  inst.solid = defaults.solid;
  inst.x = spec.x;
  inst.y = spec.y;
  // Built-in settings go over the kind's defaults here, so create() already sees them. The kind's
  // own fields wait until after create(), which would otherwise overwrite them with its starting
  // values.
  applySettings(inst, spec, true);

  owned_.push_back(std::move(made));
  order_.push_back(&inst);
  // Files the instance under its own kind and every ancestor, so ofKind() on a parent also finds
  // its children's instances. exactKind_ lists it under its own kind alone.
  for (KindId k = kind->id; k != kNoKind; k = kinds_.get(k).parent) byKind_[k].push_back(&inst);
  exactKind_[kind->id].push_back(&inst);
  probesChosen_ = false;

  inst.create();
  applySettings(inst, spec, false);
  // Taken last because create() and the field settings may move or resize the instance. Until it
  // is inserted, grid queries made from create() do not find it, though byId() and ofKind() do.
  inst.gridBox_ = inst.bbox();
  grid_.insert(inst, inst.gridBox_);
  return inst;
}

void Runtime::applySettings(Instance& inst, const InstanceSpec& spec, bool beforeCreate) {
  for (const auto& [key, value] : spec.settings) {
    // Each call handles one half of the settings and skips the other; spawn() calls it once for
    // each.
    if (isBuiltInSetting(key) != beforeCreate) continue;
    try {
      if (beforeCreate)
        applyBuiltInSetting(inst, key, value);
      else
        applyFieldSetting(inst, key, value);
    } catch (const std::invalid_argument& e) {
      // The thrown text knows only the value or key, so the room, kind and setting are added here.
      throw std::runtime_error("room " + room_.name + ": " + spec.kind + " setting " + key + ": " +
                               e.what());
    }
  }
}

// --- instances -----------------------------------------------------------------

Instance* Runtime::byId(int id) const {
  return id >= 0 && id < int(order_.size()) ? order_[id] : nullptr;
}

const std::vector<Instance*>& Runtime::ofKind(KindId kind) const {
  return byKind_[kind];
}

Instance* Runtime::first(KindId kind) const {
  const std::vector<Instance*>& list = ofKind(kind);
  return list.empty() ? nullptr : list.front();
}

std::vector<Instance*> Runtime::overlapping(const Box& box) const {
  std::vector<Instance*> found;
  grid_.query(box, found);
  // The grid only proposes candidates, so each one's present box is tested. Sorting by id then
  // gives creation order, whatever order the grid found them in.
  std::erase_if(found, [&](Instance* inst) { return !inst->bbox().overlaps(box); });
  std::sort(found.begin(), found.end(),
            [](const Instance* a, const Instance* b) { return a->id() < b->id(); });
  return found;
}

bool Runtime::solidAt(const Box& box, const Instance* except) const {
  if (box.empty()) return false;
  // A shared buffer, reused to spare an allocation on each call. Its contents mean nothing once
  // the call returns.
  solidScratch_.clear();
  grid_.query(box, solidScratch_);
  for (const Instance* inst : solidScratch_)
    if (inst != except && inst->solid && inst->bbox().overlaps(box)) return true;
  return false;
}

// --- view ----------------------------------------------------------------------

bool Runtime::cameraFollows(const Instance& instance) const {
  return cameraInstance() == &instance;
}

// A camera set to one instance follows it only while that id belongs to the expected kind. With a
// negative id it follows the first instance of the kind, children included, or nothing if there is
// none.
Instance* Runtime::cameraInstance() const {
  if (camera_.instance >= 0) {
    Instance* inst = byId(camera_.instance);
    return inst && inst->kindId() == camera_.kind ? inst : nullptr;
  }
  return camera_.kind == kNoKind ? nullptr : first(camera_.kind);
}

void Runtime::updateView() {
  const Instance* target = cameraInstance();
  if (!target) return;
  auto clamped = [](double centre, double half, double size, double room) {
    // With a view 1000 wide in a room 1600 wide, a target at 1500 gives min(1000, 600) = 600 and
    // one at 200 gives max(0, -300) = 0. In a room smaller than the view the inner result is never
    // above 0, so the view stays at 0.
    return std::max(0.0, std::min(centre - half, room - size));
  };
  view_.x = clamped(target->x, view_.width / 2, view_.width, room_.width);
  view_.y = clamped(target->y, view_.height / 2, view_.height, room_.height);
}

// --- frame clock ---------------------------------------------------------------

double Runtime::tickFactor() const {
  // The frame's length in ticks, held to 2, so that after a long stall, say five ticks, things
  // move by two ticks and not five.
  return std::clamp(frameMicros_ / kTickMicros, 0.0, 2.0);
}

double Runtime::fps() const {
  // A frame of 20000 microseconds gives 50. With no measured time yet it gives 0 and avoids
  // dividing by zero.
  return frameMicros_ > 0 ? 1e6 / frameMicros_ : 0;
}

}  // namespace engine
