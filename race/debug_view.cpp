#include <array>
#include <string_view>

#include "engine/runtime.h"
#include "race/obj_chegada.h"
#include "racers/markers.h"
#include "racers/obj_shadow.h"

namespace race {
namespace {

// The maze's logic markers that the debug view shows and hides together.
constexpr std::array<std::string_view, 20> kDebugKinds{
    racers::ObjMina::kKind,  racers::ObjSprint::kKind, racers::kBlitz.name,
    racers::ObjPos1::kKind,  racers::ObjPos2::kKind,   racers::ObjPos3::kKind,
    racers::ObjPos4::kKind,  racers::ObjCaso1::kKind,  racers::ObjCaso2::kKind,
    racers::ObjCaso4::kKind, racers::ObjCaso8::kKind,  racers::ObjLulu1::kKind,
    racers::ObjLulu2::kKind, racers::ObjLulu3::kKind,  racers::ObjLulu4::kKind,
    racers::ObjSub1::kKind,  racers::ObjSub2::kKind,   racers::ObjSub3::kKind,
    racers::ObjSub4::kKind,  racers::ObjShadow::kKind};

}  // namespace

// The view is on while the first obj_Mina shows. A room without one (which no
// stage is) keeps the debug line's own state instead.
void ObjChegada::keyPressInsert() {
  engine::Instance* mina = rt().first<racers::ObjMina>();
  const bool show = mina ? !mina->visible : hud.showFPS == 0;
  for (std::string_view kind : kDebugKinds) {
    engine::KindId id = rt().kindId(kind);
    if (id == engine::kNoKind) continue;
    for (engine::Instance* inst : rt().ofKind(id)) inst->visible = show;
  }
  hud.showFPS = show ? 1 : 0;
}

}  // namespace race
