#include "engine/runtime.h"
#include "race/obj_chegada.h"

namespace race {

// One press of the left button anywhere, in the screen layer. While a
// tutorial pop-up is open only the goal copy is taken; while the
// choose-a-racer notice is open the press only closes it.
void ObjChegada::globalLeftPress() {
  const double px = rt().input().guiX(), py = rt().input().guiY();
  if (bet.post == 0 && bet.noEscolheu == 0) {
    pressResultsButtons(px, py);
    pressDecideEditor(px, py);
    pressRacerSlot(px, py);
  } else if (bet.post == 0) {
    bet.noEscolheu = 0;
  }
  if (hud.vencedorTest == 0) hud.vencedorTest = rules.vencedor;
  if (bet.post == 0) pressStartButton(px, py);
}

}  // namespace race
