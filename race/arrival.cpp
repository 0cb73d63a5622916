#include "race/arrival.h"

#include <array>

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
  if (racer.manColision == 0 && record.position < kPlaces) {
    const common::Colour& c = common::colour(i);
    ++record.position;
    if (record.position == 1 && settings.som == 1) rt().audio().play(kSndBip, 1, false);
    const int p = record.position;
    racer.colocacao = p;
    record.ordem[p] = std::string(c.word);
    record.img[p] = c.icon;
    record.time[p] = bet.currentTime;
    racer.halt();
    racer.manColision = 1;
    ++record.fuxico;
    if (i == bet.manChoice) record.timeEscolhido = bet.currentTime;
    if (p == rules.vencedor) {
      if (bet.manChoice == i) record.vitoria = 1;
      record.timeVencedor = bet.currentTime;
      hud.change = 0;
      hud.obj = static_cast<int>(c.palette);
    }
  }
  settleRaceEnd();
}

void ObjChegada::settleRaceEnd() {
  if (bet.cont == 0 || record.fuxico < bet.cont) return;
  record.fim = 1;
  if (judged_) return;
  judged_ = true;
  judgeAtRaceEnd();
}

// A death can lower the winning place onto a place that an arrival took
// before; the arrival could not know, so the bet is judged once more here by
// who holds that place. Places are compared, not times, since two racers can
// arrive in one frame.
void ObjChegada::judgeAtRaceEnd() {
  if (rules.vencedor < 1 || rules.vencedor > kPlaces) return;
  const int p = rules.vencedor;
  if (record.img[p] == 0 || record.dead[p] == 1) return;
  const int holder = record.img[p] - common::colour(1).icon + 1;
  if (holder < 1 || holder > kPlaces) return;
  if (record.timeVencedor == 0) {
    record.timeVencedor = record.time[p];
    hud.change = 0;
    hud.obj = static_cast<int>(common::colour(holder).palette);
  }
  if (holder == bet.manChoice) record.vitoria = 1;
}

namespace {

constexpr std::array<int RaceRecord::*, 8> kDeathFlags{
    &RaceRecord::statRED, &RaceRecord::statBLU, &RaceRecord::statYEL, &RaceRecord::statGRE,
    &RaceRecord::statORA, &RaceRecord::statPUR, &RaceRecord::statBLA, &RaceRecord::statWHI};

}  // namespace

int& RaceRecord::deathFlag(int colourIndex) {
  return this->*kDeathFlags[colourIndex - 1];
}

int RaceRecord::deathFlag(int colourIndex) const {
  return this->*kDeathFlags[colourIndex - 1];
}

}  // namespace race
