#include "devices/register.h"

#include "devices/obj_blitz.h"
#include "devices/obj_cannon.h"
#include "devices/obj_mix.h"
#include "devices/obj_morte.h"
#include "devices/obj_pista.h"
#include "devices/teleport.h"

namespace devices {
namespace {

// Every device meets the eight colour racers through the kind they share.
template <class T>
void addDevice(engine::KindRegistry& kinds, int depth = 0, engine::Factory factory = nullptr) {
  engine::KindOptions options;
  options.sprite = T::kSprite;
  options.depth = depth;
  kinds.add<T>(T::kKind, std::move(options), std::move(factory));
  kinds.addCollision(T::kKind, racers::ObjBola::kKind,
                     [](engine::Instance& self, engine::Instance& other) {
                       if (auto* racer = dynamic_cast<racers::ObjBola*>(&other))
                         static_cast<T&>(self).touch(*racer);
                     });
}

}  // namespace

void registerKinds(engine::KindRegistry& kinds, BoxRowLookup boxRows) {
  addDevice<ObjMix>(kinds, ObjMix::kDepth, [boxRows] { return std::make_unique<ObjMix>(boxRows); });
  // Officers stand in plain view, as the pages that introduce them expect;
  // the debug view still hides them with the markers.
  addDevice<ObjBlitz>(kinds);
  addDevice<ObjPista>(kinds);
  addDevice<ObjCannon>(kinds);
  addDevice<ObjMorte>(kinds);
  registerTeleport(kinds);
}

}  // namespace devices
