#include <array>
#include <string_view>

#include "engine/runtime.h"
#include "race/obj_chegada.h"

namespace race {
namespace {

// The maze's logic markers that the debug view shows and hides together.
constexpr std::array<std::string_view, 20> kDebugKinds{
    "obj_Mina",   "obj_Sprint", "obj_Blitz",  "obj_Pos_1",  "obj_Pos_2",
    "obj_Pos_3",  "obj_Pos_4",  "obj_Caso_1", "obj_Caso_2", "obj_Caso_4",
    "obj_Caso_8", "obj_Lulu_1", "obj_Lulu_2", "obj_Lulu_3", "obj_Lulu_4",
    "obj_Sub_1",  "obj_Sub_2",  "obj_Sub_3",  "obj_Sub_4",  "obj_Shadow"};

}  // namespace

// The view is on while the first obj_Mina shows. A room without one (which no
// stage is) keeps the debug line's own state instead.
void ObjChegada::keyPressInsert() {
  engine::Instance* mina = rt().first("obj_Mina");
  const bool show = mina ? !mina->visible : hud.showFPS == 0;
  for (std::string_view kind : kDebugKinds) {
    engine::KindId id = rt().kindId(kind);
    if (id == engine::kNoKind) continue;
    for (engine::Instance* inst : rt().ofKind(id)) inst->visible = show;
  }
  hud.showFPS = show ? 1 : 0;
}

}  // namespace race
