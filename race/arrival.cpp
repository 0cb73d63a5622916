#include "common/colours.h"
#include "engine/runtime.h"
#include "race/obj_chegada.h"
#include "race/sounds.h"
#include "racers/obj_bola.h"

namespace race {

void ObjChegada::arrive(engine::Instance& other) {
  auto* ball = dynamic_cast<racers::ObjBola*>(&other);
  if (!ball) return;
  racers::ObjBola& racer = *ball;
  const int i = racer.colourIndex();
  if (racer.manColision == 0 && position < kPlaces) {
    const common::Colour& c = common::colour(i);
    ++position;
    if (position == 1 && som == 1) rt().audio().play(kSndBip, 1, false);
    const int p = position;
    racer.colocacao = p;
    ordem[p] = std::string(c.word);
    img[p] = c.icon;
    time[p] = currentTime;
    racer.halt();
    racer.manColision = 1;
    ++fuxico;
    if (i == manChoice) timeEscolhido = currentTime;
    if (p == vencedor) {
      if (manChoice == i) vitoria = 1;
      timeVencedor = currentTime;
      change = 0;
      obj = static_cast<int>(c.palette);
    }
  }
  settleRaceEnd();
}

void ObjChegada::settleRaceEnd() {
  if (cont == 0 || fuxico < cont) return;
  fim = 1;
  if (judged_) return;
  judged_ = true;
  judgeAtRaceEnd();
}

// A death can lower the winning place onto a place that an arrival took
// before; the arrival could not know, so the bet is judged once more here by
// who holds that place. Places are compared, not times, since two racers can
// arrive in one frame.
void ObjChegada::judgeAtRaceEnd() {
  if (vencedor < 1 || vencedor > kPlaces) return;
  const int p = vencedor;
  if (img[p] == 0 || dead[p] == 1) return;
  const int holder = img[p] - common::colour(1).icon + 1;
  if (holder < 1 || holder > kPlaces) return;
  if (timeVencedor == 0) {
    timeVencedor = time[p];
    change = 0;
    obj = static_cast<int>(common::colour(holder).palette);
  }
  if (holder == manChoice) vitoria = 1;
}

}  // namespace race
