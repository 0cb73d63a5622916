#include "devices/obj_morte.h"

#include <string>

#include "engine/runtime.h"
#include "race/obj_chegada.h"

namespace devices {

void ObjMorte::create() {
  mortos = 0;
  total = 8;
}

// Acts in every frame of contact without a latch: the racer is parked off the
// square at once, so it dies once.
void ObjMorte::touch(racers::ObjBola& racer) {
  race::ObjChegada* board = rt().first<race::ObjChegada>();
  if (board && board->rules.vencedor > 1) board->rules.vencedor -= 1;
  const int place = takeDeathPlace();
  racer.colocacao = place;
  racer.setPosition(kParkX, kParkY);
  racer.halt();
  if (!board) return;
  // The race controller ends the race at its next step once every racer
  // present is out, arrived or dead, and judges the bet on the winning place
  // as this death may have lowered it.
  board->record.fuxico += 1;
  record(racer, place, *board);
  moveView(racer, *board);
}

int ObjMorte::takeDeathPlace() {
  const ObjMorte& first = *rt().first<ObjMorte>();
  const int place = first.total - first.mortos;
  const int deaths = first.mortos + 1;
  rt().each<ObjMorte>([deaths](ObjMorte& m) { m.mortos = deaths; });
  return place;
}

void ObjMorte::record(const racers::ObjBola& racer, int place, race::ObjChegada& board) {
  const common::Colour& c = racer.colour();
  if (place >= 1 && place <= race::ObjChegada::kPlaces) {
    board.record.ordem[place] = std::string(c.word);
    board.record.img[place] = c.icon;
    board.record.time[place] = board.bet.currentTime;
    board.record.dead[place] = 1;
  }
  board.record.deathFlag(c.index) = 1;
  if (board.bet.manChoice == c.index) board.record.statESC = 1;
}

// A view that followed the dead racer goes to the chosen racer while it is
// alive, else to the camera square; a view on anything else stays.
void ObjMorte::moveView(const racers::ObjBola& racer, const race::ObjChegada& board) {
  engine::Runtime& r = rt();
  if (!r.cameraFollows(racer)) return;
  if (board.record.statESC == 0 && board.bet.bolaEscolhida > 0)
    r.setCameraTarget(board.bet.bolaEscolhida);
  else
    r.setCameraTarget(r.kindId(kCameraSquare));
}

void ObjMorte::fields(engine::Fields& f) {
  f("mortos", mortos);
  f("total", total);
}

}  // namespace devices
