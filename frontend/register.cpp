/*
 * Registers each front-end class under the kind name it declares in kKind. Only the background
 * picture passes options, because its depth has to put it behind what the screens draw.
 */
#include "frontend/register.h"

#include "frontend/obj_config.h"
#include "frontend/obj_credits.h"
#include "frontend/obj_fundo.h"
#include "frontend/obj_main_menu.h"
#include "frontend/obj_select_fases.h"
#include "frontend/obj_splash.h"

namespace frontend {

namespace {

// Behind everything a screen draws.
constexpr int kBackgroundDepth = 1000;

}  // namespace

void registerKinds(engine::KindRegistry& kinds) {
  kinds.add<ObjSplash>(ObjSplash::kKind);
  kinds.add<ObjMainMenu>(ObjMainMenu::kKind);
  kinds.add<ObjConfig>(ObjConfig::kKind);
  kinds.add<ObjCredits>(ObjCredits::kKind);
  kinds.add<ObjSelectFases>(ObjSelectFases::kKind);
  engine::KindOptions background;
  background.depth = kBackgroundDepth;
  kinds.add<ObjFundo>(ObjFundo::kKind, background);
}

}  // namespace frontend
