/*
 * Builds the small world the probe races in: sprites with fixed contact boxes, and simple
 * replacements for the finish, the devices, the elbow, death and the teleport ends. Their
 * collisions are registered from the device's side, so the racer arrives as the other instance.
 * The ones that decide for a racer first report the contact through the hooks, then act only if
 * its latch `manColision` is 0, and set it. The hooks lead back to the prober, which notes the
 * racer's state, picks elbow exits and retires racers that arrive or die.
 */
#include "mazes/check/probe_world.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "common/colours.h"
#include "mazes/format/geometry.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"

namespace mazes::check {
namespace {

// Square sprite with the same origin on both axes; a sprite of another shape must change height
// and `yorigin` afterwards, as the bridge deck does.
engine::Sprite sprite(std::string name, int size, double origin, engine::Box box) {
  engine::Sprite s;
  s.name = std::move(name);
  s.width = s.height = size;
  s.xorigin = s.yorigin = origin;
  s.box = box;
  s.speed = 0;
  return s;
}

class StandInFinish : public engine::Instance {
 public:
  explicit StandInFinish(const ProbeHooks& hooks) : hooks_(hooks) {}
  void fields(engine::Fields& f) override {
    f(racers::kRaceStart.name, start);
    f(racers::kAttributeLevel.name, complex);
  }
  void arrive(engine::Instance& other) {
    // Report before latching: the prober copies `manColision` at this moment, and a 1 set too
    // early would look like a decision reached with the latch already held.
    hooks_.touched(other, *this);
    auto& racer = static_cast<racers::ObjBola&>(other);
    if (racer.manColision != 0) return;
    racer.manColision = 1;
    racer.colocacao = 1;
    racer.halt();
    hooks_.finished(racer, "arrived");
  }
  double start = 1, complex = 5;

 private:
  const ProbeHooks& hooks_;
};

// A box, an officer or a crossing, as far as the maze cares. It holds the
// per-colour flags that a racer clears on a cell reset (`blitz_<Cor>` of an
// officer, `passar_<Cor>` of a crossing), as the real kinds do.
class StandInDevice : public engine::Instance {
 public:
  StandInDevice(const ProbeHooks& hooks, std::optional<engine::NamedField> flags)
      : hooks_(hooks), flags_(flags) {}
  void fields(engine::Fields& f) override {
    if (!flags_) return;
    // Colour indices start at 1, so colour 1 uses `cleared_[0]`.
    for (const common::Colour& c : common::kColours)
      f(racers::colourField(*flags_, c), cleared_[c.index - 1]);
  }
  void pass(engine::Instance& other) {
    hooks_.touched(other, *this);
    auto& racer = static_cast<racers::ObjBola&>(other);
    // A racer overlaps the device for several frames; while the latch stays set, later contacts
    // end here and it is not launched again.
    if (racer.manColision != 0) return;
    racer.manColision = 1;
    racer.launch();
  }

 private:
  const ProbeHooks& hooks_;
  std::optional<engine::NamedField> flags_;
  std::array<int, common::kColourCount> cleared_{};
};

class StandInElbow : public engine::Instance {
 public:
  explicit StandInElbow(const ProbeHooks& hooks) : hooks_(hooks) {}
  void serve(engine::Instance& other) {
    hooks_.touched(other, *this);
    auto& racer = static_cast<racers::ObjBola&>(other);
    // Snapping comes before the latch check, so it happens on every contact, latched or not.
    racer.snap();
    if (racer.manColision != 0) return;
    // The exit is asked for only while `test` is 0. The prober makes one run per open side of an
    // elbow, so sides 2 and 3 open give one run with exit 2 and another with exit 3.
    if (racer.test == 0) {
      racer.pos = hooks_.elbowExit(racer);
      racer.test = 1;
    }
    racer.manColision = 1;
    racer.launch();
  }

 private:
  const ProbeHooks& hooks_;
};

class StandInDeath : public engine::Instance {
 public:
  explicit StandInDeath(const ProbeHooks& hooks) : hooks_(hooks) {}
  // Ends the run whatever the latch says.
  void take(engine::Instance& racer) { hooks_.finished(racer, "died"); }

 private:
  const ProbeHooks& hooks_;
};

class StandInEntrance : public engine::Instance {
 public:
  // The prober fills this setting with the first open side of the teleport exit's cell, or 0 if
  // there is none.
  void fields(engine::Fields& f) override { f(racers::kTeleportHeading.name, pos_teleport); }
  double pos_teleport = 0;
};

// Has no behaviour, but its kind must be registered, since the prober drops instances of unknown
// kinds from its room.
class StandInExit : public engine::Instance {};

engine::KindOptions drawnAs(const char* sprite) {
  engine::KindOptions o;
  o.sprite = sprite;
  return o;
}

}  // namespace

void addProbeSprites(engine::SpriteLibrary& sprites) {
  namespace geo = mazes::geometry;
  // Origin 0 puts an instance's position at its top left corner, so a scaled wall grows right and
  // down, as the prober's band test assumes.
  const int base = static_cast<int>(geo::kLogicSprite);
  for (const common::Colour& c : common::kColours)
    sprites.add(sprite("spr_Bolinha" + std::string(c.feminine), 24, 12, {0, 0, 24, 24}));
  for (const char* name :
       {"spr_CellReset", "spr_ForcedTurn", "spr_Corner", "spr_Fork",   "spr_Wall",   "spr_Sprint",
        "spr_Shadow",    "spr_Caso_1",     "spr_Caso_2", "spr_Caso_4", "spr_Caso_8", "spr_Lulu_1",
        "spr_Lulu_2",    "spr_Lulu_3",     "spr_Lulu_4", "spr_Sub_1",  "spr_Sub_2",  "spr_Sub_3",
        "spr_Sub_4",     "spr_Pos_1",      "spr_Pos_2",  "spr_Pos_3",  "spr_Pos_4"})
    sprites.add(sprite(name, base, 0, {0, 0, double(base), double(base)}));
  sprites.add(sprite("spr_Mina", 16, 8, {0, 0, 16, 16}));
  sprites.add(sprite("spr_Painting", 48, 24, {16, 16, 32, 32}));
  sprites.add(sprite("spr_AB", 48, 24, {0, 0, 48, 48}));
  engine::Sprite deck = sprite("spr_BridgeDeck", 64, 32, {0, 0, 64, 48});  // drawn only
  deck.height = 48;
  deck.yorigin = 24;
  sprites.add(deck);
  // At scale 1 this box reaches 20 pixels from the origin and a racer's reaches 12, so they meet
  // once their centres are under 32 pixels apart on both axes; for the elbow's box it is 8 + 12 =
  // 20.
  sprites.add(sprite("probe_Cell", 48, 24, {4, 4, 44, 44}));
  sprites.add(sprite("probe_Elbow", 48, 24, {16, 16, 32, 32}));
  sprites.add(sprite("probe_Finish", 48, 24, {4, 4, 44, 44}));
}

void addStandIns(engine::KindRegistry& kinds, const ProbeHooks& hooks) {
  // The factories keep this pointer, so `hooks` must outlive every instance made from these kinds.
  const ProbeHooks* h = &hooks;
  using racers::ObjBola;
  kinds.addKind(racers::kChegada.name, drawnAs("probe_Finish"),
                [h] { return std::make_unique<StandInFinish>(*h); });
  kinds.addCollision(
      racers::kChegada.name, ObjBola::kKind,
      [](engine::Instance& s, engine::Instance& o) { static_cast<StandInFinish&>(s).arrive(o); });
  const std::pair<engine::KindName, std::optional<engine::NamedField>> devices[] = {
      {racers::kMix, std::nullopt},
      {racers::kBlitz, racers::kOfficerRolled},
      {racers::kPista, racers::kCrossingRolled}};
  for (const auto& [device, flags] : devices) {
    // `flags` is captured by value because the `devices` array is gone once this function returns,
    // while the factory runs later.
    kinds.addKind(device.name, drawnAs("probe_Cell"),
                  [h, flags] { return std::make_unique<StandInDevice>(*h, flags); });
    kinds.addCollision(device.name, ObjBola::kKind, [](engine::Instance& s, engine::Instance& o) {
      static_cast<StandInDevice&>(s).pass(o);
    });
  }
  kinds.addKind(racers::kCannon.name, drawnAs("probe_Elbow"),
                [h] { return std::make_unique<StandInElbow>(*h); });
  kinds.addCollision(
      racers::kCannon.name, ObjBola::kKind,
      [](engine::Instance& s, engine::Instance& o) { static_cast<StandInElbow&>(s).serve(o); });
  kinds.addKind(racers::kMorte.name, drawnAs("probe_Cell"),
                [h] { return std::make_unique<StandInDeath>(*h); });
  kinds.addCollision(
      racers::kMorte.name, ObjBola::kKind,
      [](engine::Instance& s, engine::Instance& o) { static_cast<StandInDeath&>(s).take(o); });
  kinds.addKind(racers::kA.name, drawnAs("spr_AB"),
                [] { return std::make_unique<StandInEntrance>(); });
  kinds.addKind(racers::kB.name, drawnAs("spr_AB"), [] { return std::make_unique<StandInExit>(); });
}

}  // namespace mazes::check
