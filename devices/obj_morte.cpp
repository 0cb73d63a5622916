#include "devices/obj_morte.h"

#include <cmath>
#include <string>

#include "devices/race_board.h"
#include "devices/racer.h"
#include "engine/runtime.h"

namespace devices {

void ObjMorte::create() {
  mortos = 0;
  total = 8;
}

// Acts in every frame of contact without a latch: the racer is parked off the
// square at once, so it dies once.
void ObjMorte::touch(engine::Instance& other) {
  Racer racer(other);
  if (!racer.valid()) return;
  RaceBoard board(rt());
  if (board.get("vencedor") > 1) board.add("vencedor", -1);
  const int place = takeDeathPlace();
  racer.set("colocacao", place);
  racer.instance().setPosition(kParkX, kParkY);
  racer.halt();
  // The race controller ends the race at its next step once every racer
  // present is out, arrived or dead, and judges the bet on the winning place
  // as this death may have lowered it.
  board.add("fuxico", 1);
  record(racer, place, board);
  moveView(racer, board);
}

int ObjMorte::takeDeathPlace() {
  const ObjMorte& first = *rt().first<ObjMorte>();
  const int place = first.total - first.mortos;
  const int deaths = first.mortos + 1;
  rt().each<ObjMorte>([deaths](ObjMorte& m) { m.mortos = deaths; });
  return place;
}

void ObjMorte::record(const Racer& racer, int place, RaceBoard& board) {
  const common::Colour& c = racer.colour();
  board.setTextAt("ordem", place, std::string(c.word));
  board.setAt("img", place, c.icon);
  board.setAt("time", place, board.get("currentTime"));
  board.setAt("dead", place, 1);
  board.set("stat" + std::string(c.col), 1);
  if (board.get("manChoice") == c.index) board.set("statESC", 1);
}

// A view that followed the dead racer goes to the chosen racer while it is
// alive, else to the camera square; a view on anything else stays.
void ObjMorte::moveView(const Racer& racer, const RaceBoard& board) {
  engine::Runtime& r = rt();
  if (!r.cameraFollows(racer.instance())) return;
  const int chosen = static_cast<int>(std::lround(board.get("bolaEscolhida")));
  if (board.get("statESC") == 0 && chosen > 0)
    r.setCameraTarget(chosen);
  else
    r.setCameraTarget(r.kindId(kCameraSquare));
}

void ObjMorte::fields(engine::Fields& f) {
  f("mortos", mortos);
  f("total", total);
}

}  // namespace devices
