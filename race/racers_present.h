#pragma once

#include "common/colours.h"
#include "engine/runtime.h"
#include "racers/obj_bola.h"

namespace race {

// The racer of colour index 1 to 8, or nullptr when the room holds none.
inline racers::ObjBola* racerOf(const engine::Runtime& rt, int colourIndex) {
  if (colourIndex < 1 || colourIndex > common::kColourCount) return nullptr;
  engine::KindId kind = rt.kindId(common::colour(colourIndex).object);
  if (kind == engine::kNoKind) return nullptr;
  return dynamic_cast<racers::ObjBola*>(rt.first(kind));
}

// Every racer present, in colour order.
template <class F>
void eachRacer(const engine::Runtime& rt, F&& f) {
  for (const common::Colour& c : common::kColours) {
    engine::KindId kind = rt.kindId(c.object);
    if (kind == engine::kNoKind) continue;
    for (engine::Instance* inst : rt.ofKind(kind))
      if (auto* racer = dynamic_cast<racers::ObjBola*>(inst)) f(*racer);
  }
}

}  // namespace race
