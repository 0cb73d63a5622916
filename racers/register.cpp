/*
 * Registers the racer, cell, marker and art kinds with the engine and ties contacts to the methods
 * that handle them. The kinds differ mostly in sprite, depth and visibility, so small helpers set
 * those options and take the name from the class. Handlers are registered apart from the kinds,
 * and registerKinds runs the two halves in order.
 */
#include "racers/register.h"

#include <string>

#include "common/colours.h"
#include "engine/instance.h"
#include "engine/room.h"
#include "racers/corners.h"
#include "racers/forks.h"
#include "racers/kinds.h"
#include "racers/markers.h"
#include "racers/obj_bola.h"
#include "racers/obj_shadow.h"
#include "racers/stage_kinds.h"

namespace racers {
namespace {

using engine::Instance;
using engine::KindOptions;
using engine::KindRegistry;

// The cast is unchecked: it holds only for handlers whose self is obj_Bola or a colour kind, since
// those factories make an ObjBola.
ObjBola& racer(Instance& i) {
  return static_cast<ObjBola&>(i);
}

KindOptions drawn(const char* sprite, int depth, bool visible, bool solid = false) {
  KindOptions o;
  o.sprite = sprite;
  o.depth = depth;
  o.visible = visible;
  o.solid = solid;
  return o;
}

void registerRacers(KindRegistry& kinds) {
  kinds.add<ObjBola>(ObjBola::kKind, KindOptions{}, [] { return std::make_unique<ObjBola>(1); });
  for (const common::Colour& c : common::kColours) {
    // Depth -3 puts racers in front of the bridge deck at -2, and is the level from which
    // touchBridge sends a racer under it. The empty sprite is replaced below.
    KindOptions o = drawn("", -3, true);
    o.parent = ObjBola::kKind;
    o.sprite = "spr_Bolinha" + std::string(c.feminine);
    o.number = common::racerObject(c.index);
    // The factory keeps its own copy, so every racer of this kind gets this colour index.
    int index = c.index;
    kinds.add<ObjBola>(std::string(c.object), o,
                       [index] { return std::make_unique<ObjBola>(index); });
  }
}

template <class T>
void addCell(KindRegistry& kinds, const char* sprite) {
  kinds.add<T>(T::kKind, drawn(sprite, 0, false));
}

// Logic cells are never drawn; markers are hidden until the debug view.
void registerCells(KindRegistry& kinds) {
  addCell<ObjCellReset>(kinds, "spr_CellReset");
  addCell<ObjForcedTurn>(kinds, "spr_ForcedTurn");
  addCell<ObjCornerDownRight>(kinds, "spr_Corner");
  addCell<ObjCornerDownLeft>(kinds, "spr_Corner");
  addCell<ObjCornerUpRight>(kinds, "spr_Corner");
  addCell<ObjCornerUpLeft>(kinds, "spr_Corner");
  addCell<ObjFork>(kinds, "spr_Fork");
  addCell<ObjForkNoLeft>(kinds, "spr_Fork");
  addCell<ObjForkNoRight>(kinds, "spr_Fork");
  addCell<ObjForkNoUp>(kinds, "spr_Fork");
  addCell<ObjForkNoDown>(kinds, "spr_Fork");
}

template <class T>
void addMarker(KindRegistry& kinds, const char* sprite) {
  // Depth -6 lies in front of the racers at -3, so a marker that is made visible isn't hidden by
  // them.
  kinds.add<T>(T::kKind, drawn(sprite, -6, false));
}

void registerMarkers(KindRegistry& kinds) {
  addMarker<ObjCaso1>(kinds, "spr_Caso_1");
  addMarker<ObjCaso2>(kinds, "spr_Caso_2");
  addMarker<ObjCaso4>(kinds, "spr_Caso_4");
  addMarker<ObjCaso8>(kinds, "spr_Caso_8");
  addMarker<ObjLulu1>(kinds, "spr_Lulu_1");
  addMarker<ObjLulu2>(kinds, "spr_Lulu_2");
  addMarker<ObjLulu3>(kinds, "spr_Lulu_3");
  addMarker<ObjLulu4>(kinds, "spr_Lulu_4");
  addMarker<ObjSub1>(kinds, "spr_Sub_1");
  addMarker<ObjSub2>(kinds, "spr_Sub_2");
  addMarker<ObjSub3>(kinds, "spr_Sub_3");
  addMarker<ObjSub4>(kinds, "spr_Sub_4");
  addMarker<ObjPos1>(kinds, "spr_Pos_1");
  addMarker<ObjPos2>(kinds, "spr_Pos_2");
  addMarker<ObjPos3>(kinds, "spr_Pos_3");
  addMarker<ObjPos4>(kinds, "spr_Pos_4");
  addMarker<ObjSprint>(kinds, "spr_Sprint");
  addMarker<ObjMina>(kinds, "spr_Mina");
  addMarker<ObjShadow>(kinds, "spr_Shadow");
}

void registerArt(KindRegistry& kinds) {
  // The wall is solid though registered invisible: snap() stops against it.
  kinds.add<ObjWall>(ObjWall::kKind, drawn("spr_Wall", 0, false, true));
  kinds.add<ObjBridgeDeck>(ObjBridgeDeck::kKind, drawn("spr_BridgeDeck", -2, true));
  kinds.add<ObjPainting>(ObjPainting::kKind, drawn("spr_Painting", -2, true));
}

// Handlers on obj_Bola serve the eight colour kinds.
void registerHandlers(KindRegistry& kinds) {
  // The action is copied into the stored handler, because this lambda is gone by the time contacts
  // happen. The racer is self, and the other instance is dropped.
  auto on = [&](const char* target, auto action) {
    kinds.addCollision(ObjBola::kKind, target,
                       [action](Instance& self, Instance&) { action(racer(self)); });
  };
  for (auto [kind, bit] : kExitBitMarkers) on(kind, [bit](ObjBola& r) { r.touchExitBit(bit); });
  // The arrays count from 0, so heading 3 uses entry 2, obj_Lulu_3, and its contact sets lulu to
  // 3.
  for (int h = 1; h <= 4; ++h) {
    on(kPreferredMarkers[h - 1], [h](ObjBola& r) { r.touchPreferred(h); });
    on(kSecondMarkers[h - 1], [h](ObjBola& r) { r.touchSecond(h); });
    on(kHeadingMarkers[h - 1], [h](ObjBola& r) { r.touchHeading(h); });
  }
  on(ObjForcedTurn::kKind, [](ObjBola& r) { r.touchForcedTurn(); });
  on(ObjCellReset::kKind, [](ObjBola& r) { r.touchCellReset(); });
  // Capturing the shapes by reference works because kCorners and kForks are namespace-level
  // constants that exist for the whole program.
  for (const CornerShape& c : kCorners) on(c.kind, [&c](ObjBola& r) { r.touchCorner(c); });
  // Forks come after the markers: touchFork decides from the lulu and sub values that marker
  // contacts set.
  for (const ForkShape& f : kForks) on(f.kind, [&f](ObjBola& r) { r.touchFork(f); });
  on(ObjPainting::kKind, [](ObjBola& r) { r.touchPainting(); });
  on(ObjShadow::kKind, [](ObjBola& r) { r.touchBridge(); });
  on(kA.name, [](ObjBola& r) { r.touchTeleport(); });
  // Here the marker is self and the racer is other, the reverse of the handlers above.
  kinds.addCollision(ObjSprint::kKind, ObjBola::kKind, [](Instance& self, Instance& other) {
    static_cast<ObjSprint&>(self).rearm(other);
  });
}

}  // namespace

void registerKindsOnly(engine::KindRegistry& kinds) {
  registerRacers(kinds);
  registerCells(kinds);
  registerMarkers(kinds);
  registerArt(kinds);
}

void registerCollisionHandlers(engine::KindRegistry& kinds) {
  registerHandlers(kinds);
}

void registerKinds(engine::KindRegistry& kinds) {
  registerKindsOnly(kinds);
  registerCollisionHandlers(kinds);
}

}  // namespace racers
