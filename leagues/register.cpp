#include "leagues/register.h"

#include "leagues/obj_adv.h"
#include "leagues/obj_ave.h"
#include "leagues/obj_ext.h"
#include "leagues/obj_ini.h"
#include "leagues/obj_int.h"
#include "leagues/obj_leg.h"
#include "leagues/obj_pro.h"
#include "leagues/obj_semi.h"

namespace leagues {
namespace {

// The league object draws the maze picture as the room's backdrop, so it lies
// beneath the racers and devices (depths -1 to -10).
constexpr int kBackdropDepth = 100;

template <class T>
void addLeague(engine::KindRegistry& kinds) {
  engine::KindOptions options;
  options.depth = kBackdropDepth;
  kinds.add<T>(T::kKind, std::move(options));
}

}  // namespace

void registerKinds(engine::KindRegistry& kinds) {
  addLeague<ObjIni>(kinds);
  addLeague<ObjInt>(kinds);
  addLeague<ObjAve>(kinds);
  addLeague<ObjSemi>(kinds);
  addLeague<ObjPro>(kinds);
  addLeague<ObjAdv>(kinds);
  addLeague<ObjExt>(kinds);
  addLeague<ObjLeg>(kinds);
}

}  // namespace leagues
