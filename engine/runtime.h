#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "engine/collision_grid.h"
#include "engine/draw.h"
#include "engine/field_errors.h"
#include "engine/ini_store.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/kind.h"
#include "engine/platform_api.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/room_problem.h"
#include "engine/sprites.h"

namespace engine {

inline constexpr double kGuiWidth = 1280, kGuiHeight = 720;
inline constexpr double kTickMicros = 1e6 / 30.0;  // one tick: 33333.333 microseconds

// What the view follows: a kind (its first instance) or one instance.
struct CameraTarget {
  KindId kind = kNoKind;
  int instance = -1;  // creation serial, when following one instance
  bool operator==(const CameraTarget&) const = default;
};

struct RuntimeOptions {
  std::optional<std::uint64_t> seed;       // fixed: deterministic reseeds
  std::optional<double> fixedFrameMicros;  // headless: exactly one tick
  // Tests every pair of instances for contact instead of asking the grid; the
  // same results, slower. For measuring the grid only.
  bool testEveryPair = false;
  // Records every sound played and every room entered, for the dump and the
  // tests; off in a window, where the records would only grow.
  bool keepLogs = true;
};

// The game runtime: one room at a time, its instances in creation order, and
// the frame loop
//   input (key presses, then left_press on instances under the pointer, then
//   global_left_press), step, motion, collisions, draw (room space, higher
//   depth first, creation order at equal depth), draw_gui (screen layer),
//   then a pending room change, restart or game end (the last request wins).
class Runtime {
 public:
  Runtime(const KindRegistry& kinds, const RoomLibrary& rooms, const SpriteLibrary& sprites,
          IniStore& ini, Platform platform, RuntimeOptions options = {});
  ~Runtime();

  // --- running --------------------------------------------------------------
  // Enters the first room. Throws std::runtime_error when it is unknown.
  void start(std::string_view room);
  // Runs one frame; false once the game has ended (its game_close handlers ran).
  bool runFrame();
  long frameNumber() const { return frame_; }  // frames run so far
  bool ended() const { return ended_; }

  // --- rooms ----------------------------------------------------------------
  // Room requests take effect after the whole frame; the last one wins. A
  // room the game must go to and cannot build leaves it nowhere to go: that
  // is said once on stderr and the game ends, failed(), at the frame's end.
  void gotoRoom(std::string_view name);
  // Asks for a room only when it can be built; otherwise changes nothing and
  // gives why, for the caller to tell the player.
  std::optional<RoomProblem> gotoRoomIfBuildable(std::string_view name);
  void restartRoom();
  void endGame();
  // Ends the game at once, as a window closed between frames: the game_close
  // handlers of the instances present run and no further frame does.
  void endGameNow();
  bool roomExists(std::string_view name) const { return rooms_.has(name); }
  // The picture a room would be drawn over, known without building it (the
  // selection screen asks in every frame); empty when it has none or is not
  // a room.
  std::string roomPictureOf(std::string_view room) const { return rooms_.picture(room); }
  // Why the room cannot be built as it stands (its file, or a kind or sprite
  // that it needs and the game or its data lacks); nothing when it can.
  std::optional<RoomProblem> roomProblem(std::string_view name) const;
  // Whether the game ended because a room it had to go to could not be built.
  bool failed() const { return failed_; }
  const std::string& roomName() const { return room_.name; }
  double roomWidth() const { return room_.width; }
  double roomHeight() const { return room_.height; }
  const std::string& roomPicture() const { return room_.picture; }

  // Every room entered: the first (frame 0), changes and restarts.
  struct RoomChange {
    long frame;
    std::string room;
  };
  const std::vector<RoomChange>& roomChanges() const { return roomChanges_; }

  // --- instances and kinds --------------------------------------------------
  const KindRegistry& kinds() const { return kinds_; }
  KindId kindId(std::string_view name) const { return kinds_.idOf(name); }
  // The kind and field names asked for that the game lacks, said once each.
  NameReports& nameReports() const { return nameReports_; }
  const std::vector<Instance*>& instances() const { return order_; }  // creation order
  Instance* byId(int id) const;

  // Instances of a kind and of the kinds derived from it, in creation order.
  const std::vector<Instance*>& ofKind(KindId kind) const;
  Instance* first(KindId kind) const;
  Instance* first(std::string_view kindName) const { return first(kindId(kindName)); }
  bool exists(KindId kind) const { return first(kind) != nullptr; }
  bool exists(std::string_view kindName) const { return first(kindName) != nullptr; }
  int count(KindId kind) const { return static_cast<int>(ofKind(kind).size()); }

  // Typed access for kinds whose class names its kind in `T::kKind`.
  template <class T>
  T* first() const {
    return static_cast<T*>(first(kindId(T::kKind)));
  }
  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  // A block run as every instance of the kind (none: not at all).
  template <class T, class F>
  void each(F&& f) const {
    for (Instance* i : ofKind(kindId(T::kKind))) f(static_cast<T&>(*i));
  }
  // Reading a field through a kind reads its first instance; none reads 0.
  template <class T, class V>
  V read(V T::*field) const {
    T* t = first<T>();
    return t ? t->*field : V{};
  }
  // Writing a field through a kind writes every instance; none: nothing.
  template <class T, class V, class U>
  void write(V T::*field, const U& value) const {
    each<T>([&](T& t) { t.*field = value; });
  }

  // --- view -----------------------------------------------------------------
  void setCameraTarget(KindId kind) { camera_ = {kind, -1}; }
  void setCameraTarget(const Instance& instance) { camera_ = {instance.kindId(), instance.id()}; }
  const CameraTarget& cameraTarget() const { return camera_; }
  bool cameraFollows(const Instance& instance) const;
  Instance* cameraInstance() const;
  // The room area shown: 1280 by 720 centred on the followed instance and kept
  // inside the room (a room smaller than the view shows from its corner).
  const ViewRect& view() const { return view_; }

  // --- services -------------------------------------------------------------
  Draw& draw() { return draw_; }
  const Input& input() const { return input_; }
  Audio& audio() { return audio_; }
  Random& random() { return random_; }
  IniStore& ini() { return ini_; }
  const SpriteLibrary& sprites() const { return sprites_; }
  const FontMetrics& metrics() const { return platform_.renderer.metrics(); }
  double frameMicros() const { return frameMicros_; }  // time since the previous frame
  // Frame time in ticks, capped at two so that a stalled window cannot carry
  // racers through walls.
  double tickFactor() const;
  double fps() const;  // frames per second, from the frame time

  // Instances whose box overlaps `box`, in creation order (uses the grid).
  std::vector<Instance*> overlapping(const Box& box) const;
  bool solidAt(const Box& box, const Instance* except) const;

  // Texts drawn in the screen layer during the last frame (for the dump).
  const std::vector<DrawCall>& lastFrameDraws() const { return lastDraws_; }
  // The sprites prepared while the last frame was drawn.
  const std::vector<std::string>& lastFramePrepares() const { return lastPrepares_; }

 private:
  friend class Draw;
  using Contact = std::pair<int, int>;  // creation serials of the handler's owner and the other

  void enterRoom(const std::string& name);
  void enterRoom(RoomData data);
  std::optional<RoomProblem> problemOf(const RoomData& room) const;
  std::optional<RoomProblem> loadBuildable(std::string_view name, RoomData& data) const;
  void clearRoom();
  Instance& spawn(const InstanceSpec& spec);
  void applySettings(Instance& inst, const InstanceSpec& spec, bool beforeCreate);
  void inputPhase();
  void dispatchKey(Key key);
  void stepPhase();
  void movePhase();
  void collisionPhase();
  void drawPhase();
  void roomRequestPhase();
  void runGameEnd();
  void updateView();
  void recordDraw(DrawCall call);
  void recordPrepare(std::string_view sprite);

  // Collisions. The grid holds every instance's box as last seen; contacts
  // are found through it and each is tested again just before its handlers.
  bool rebucket(Instance& inst, const Box& box);
  bool rebucket(Instance& inst) { return rebucket(inst, inst.bbox()); }
  const std::vector<Instance*>& contactProbes();
  void gatherContacts();
  void findContactsOf(Instance& moved, const Contact& after);
  void collide(Instance& self, Instance& other, const Contact* cursor);
  void collideEveryPair();
  bool ruleMatches(KindId self, KindId other) const;

  const KindRegistry& kinds_;
  mutable NameReports nameReports_;
  const RoomLibrary& rooms_;
  const SpriteLibrary& sprites_;
  IniStore& ini_;
  Platform platform_;
  RuntimeOptions options_;

  RoomData room_;
  std::vector<std::unique_ptr<Instance>> owned_;
  std::vector<Instance*> order_;
  mutable std::unordered_map<KindId, std::vector<Instance*>> byKind_;
  std::unordered_map<KindId, std::vector<Instance*>> exactKind_;  // without derived kinds
  CollisionGrid grid_;
  std::set<Contact> contacts_;  // still to dispatch this frame, in creation order
  std::vector<Instance*> found_;
  std::vector<Instance*> probes_;  // creation order; chosen at the room's first collisions
  bool probesChosen_ = false;
  mutable std::vector<Instance*> solidScratch_;
  mutable std::unordered_map<std::uint64_t, bool> ruleMatch_;
  std::vector<Instance*> drawOrder_;
  bool closeRequested_ = false;

  enum class Request { None, Goto, Restart, End };
  Request request_ = Request::None;
  RoomData requestedData_;  // loaded and checked when it was asked for
  std::vector<RoomChange> roomChanges_;

  CameraTarget camera_;
  ViewRect view_;
  Draw draw_;
  Input input_;
  Audio audio_;
  Random random_;
  std::vector<DrawCall> frameDraws_, lastDraws_;
  std::vector<std::string> framePrepares_, lastPrepares_;
  long frame_ = 0;
  double frameMicros_ = kTickMicros;
  bool ended_ = false;
  bool failed_ = false;
  bool started_ = false;
};

}  // namespace engine
