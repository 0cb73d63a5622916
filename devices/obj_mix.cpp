/*
 * Creation fixes which box this is: league and stage come from the room name and the settings
 * file, the number from a counter, and row() looks the three up afresh for both touch and drawGui.
 * The panel is run by two press handlers that share clicked, cont and contx, and it needs
 * leftPress to run before globalLeftPress within a frame.
 */
#include "devices/obj_mix.h"

#include "common/attribute.h"
#include "common/language.h"
#include "common/stage_rooms.h"
#include "devices/box_panel.h"
#include "devices/instance_number.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "race/obj_chegada.h"
#include "race/upper_fields.h"

namespace devices {
namespace {

// The reference writes each result straight back into the racer, so a second call would change the
// already changed values.
void applyRow(const BoxRow& row, racers::ObjBola& racer) {
  for (common::Attribute a : common::kAttributes) {
    double& value = racer.attribute(a);
    value = applyBoxChange(row, a, value);
  }
}

// A room without a controller counts as not started, so the panel can still be opened there.
bool raceStarted(const engine::Runtime& rt) {
  const race::ObjChegada* controller = rt.first<race::ObjChegada>();
  return controller && controller->bet.start == 1;
}

}  // namespace

void ObjMix::create() {
  int idioma = 1;
  {
    // The block ends this open file before takeInstanceNumber is given the same ini.
    auto file = rt().ini().open();
    const common::StageId stage = common::stagePlayedIn(
        rt().roomName(), {file.readInt("choice", 1), file.readInt("fase", 1)});
    choice = stage.league;
    fase = stage.stage;
    idioma = file.readInt("idioma", 1);
  }
  ID = takeInstanceNumber(rt().ini(), "quant");
  const bool english = common::languageOf(idioma) == common::Language::English;
  for (common::Attribute a : common::kAttributes)
    stt[static_cast<int>(a)] = common::labelOf(a, english);
  clicked = cont = contx = 0;
  rt().each<race::ObjChegada>([](race::ObjChegada& c) { c.bet.mix = 1; });
}

void ObjMix::step() {
  depth = clicked ? kOpenDepth : kDepth;
}

const BoxRow* ObjMix::row() const {
  return rows_ ? rows_(choice, fase, ID) : nullptr;
}

void ObjMix::touch(racers::ObjBola& racer) {
  if (racer.manColision != 0) return;
  // A box without a row changes nothing but still latches and launches the racer.
  if (const BoxRow* r = row()) applyRow(*r, racer);
  racer.manColision = 1;
  racer.launch();
}

// The opening press stores the phase before the flip that the global press
// makes in the same frame, so the panel survives that flip and closes at the
// next press, wherever it lands.
void ObjMix::leftPress() {
  // A press on the box while its panel is open must not store the phase again, or that press would
  // keep the panel open instead of closing it.
  if (raceStarted(rt()) || clicked) return;
  clicked = 1;
  contx = cont;
}

void ObjMix::globalLeftPress() {
  if (raceStarted(rt())) return;
  // From cont 0, the opening press stores contx 0 and this flip gives 1, so the panel stays; the
  // next press flips back to 0, which matches contx and closes it.
  cont = 1 - cont;
  if (contx == cont) clicked = 0;
}

void ObjMix::drawGui() {
  if (!clicked) return;
  engine::Draw& draw = rt().draw();
  draw.sprite(kPanelSprite, 0, kPanelX, kPanelY);
  for (const PanelLine& line : panelLines(row(), stt)) draw.text(kPanelLineX, line.y, line.text);
}

void ObjMix::fields(engine::Fields& f) {
  f("ID", ID);
  f("choice", choice);
  f("fase", fase);
  f("stt_01", stt[0]);
  f("stt_02", stt[1]);
  f("stt_03", stt[2]);
  f("stt_04", stt[3]);
  f("stt_05", stt[4]);
  f("stt_06", stt[5]);
  f(race::kBoxClicked.name, clicked);
  f("cont", cont);
  f("contx", contx);
}

}  // namespace devices
