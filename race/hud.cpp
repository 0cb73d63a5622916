/*
 * Draws the head-up display over the stage, from the racer slots and the chosen racer's panel to
 * the goal label and the clock. drawGui settles the race first and then calls the pieces in a
 * fixed order. Racer lines pair labels, attributes and cached texts by one index, so those lists
 * must keep the same order.
 */
#include <string>

#include "common/attribute.h"
#include "common/colours.h"
#include "common/palette.h"
#include "engine/draw.h"
#include "engine/runtime.h"
#include "race/obj_chegada.h"
#include "race/racers_present.h"
#include "race/slot_layout.h"
#include "race/stage_title.h"

namespace race {
namespace {

constexpr int kBlackIndex = 7;
constexpr std::string_view kJoint = " => ";
// drawRacerSlots and drawChosenPanel index the cached texts by attribute, so the cache needs a
// place for each one.
static_assert(common::kAttributeCount == HudTexts::kAttributeLines);

// Null for other counts, and then drawRacerSlots draws no slots at all.
const char* background(int cont) {
  switch (cont) {
    case 2:
      return "spr_HUD_2Men";
    case 4:
      return "spr_HUD_4Men";
    case 8:
      return "spr_HUD_8Men";
    default:
      return nullptr;
  }
}

}  // namespace

// Later pieces stand over earlier ones.
void ObjChegada::drawGui() {
  // A death square may have ended the race in this frame's collisions; judge
  // it now so that the results never show a verdict one frame stale.
  settleRaceEnd();
  if (hud.showFPS == 1) drawDebugLine();
  if (bet.started == 0) rt().draw().sprite("spr_Btn_Start", 0, 11, 71);
  drawRacerSlots();
  if (record.fim == 1) drawResults();
  prepareNextStage();
  drawDecideEditor();
  if (bet.manChoice != 0) drawChosenPanel();
  drawTitleAndGoal();
  rt().draw().text(1200, 30, hudTexts_.clock.text(bet.currentTime / 30));
  if (bet.noEscolheu == 1) drawNotice();
}

void ObjChegada::drawDebugLine() {
  const double micros = rt().frameMicros();
  // A frame that took half a tick gives 30 * 2 = 60; the test keeps a zero time out of the
  // division.
  const double fpsEstimate = micros > 0 ? 30 * (engine::kTickMicros / micros) : 0;
  rt().draw().text(100, 100,
                   engine::formatNumber(fpsEstimate) + " " + engine::formatNumber(micros) + " " +
                       engine::formatNumber(settings.rank));
}

void ObjChegada::drawRacerSlots() {
  const char* back = background(bet.cont);
  if (!back) return;
  engine::Draw& d = rt().draw();
  d.sprite(back, 0, 0, 0);
  const auto labels = texts.attributeLabels();
  const double scale = bet.cont == 2 ? 1 : 0.5;
  for (const RacerSlot& slot : slotsFor(bet.cont)) {
    const common::Colour& c = common::colour(slot.colour);
    // The death flag picks the ball's frame in the eight-racer layout alone; with two or four
    // racers it stays at 0.
    const int frame = bet.cont == 8 ? record.deathFlag(c.index) : 0;
    d.spriteExt(c.ball, frame, slot.ballX, slot.ballY, scale, scale, 0, 0xFFFFFF, 1);
    const racers::ObjBola* racer = racerOf(rt(), c.index);
    // The ball is already drawn, so a slot whose racer is gone keeps its picture and loses its
    // lines.
    if (!racer) continue;
    const auto offsets = slotLineOffsets(bet.cont, rules.complex);
    for (std::size_t a = 0; a < offsets.size(); ++a) {
      const std::string& line = hudTexts_.slots[std::size_t(c.index)][a].text(
          labels[a], kJoint, racer->attribute(common::kAttributes[a]));
      if (c.index == kBlackIndex) {
        d.textColour(slot.textX, slot.ballY + offsets[a], line, common::palette::kWhite, 1);
      } else {
        d.text(slot.textX, slot.ballY + offsets[a], line);
      }
    }
  }
}

void ObjChegada::drawChosenPanel() {
  engine::Draw& d = rt().draw();
  d.sprite(bet.sprEscolhida, record.statESC, kChosenBallX, kChosenBallY);
  const racers::ObjBola* racer = racerOf(rt(), bet.manChoice);
  if (!racer) return;
  const auto labels = texts.attributeLabels();
  const auto ys = chosenPanelLines(rules.complex);
  for (std::size_t a = 0; a < ys.size(); ++a) {
    d.text(kChosenPanelTextX, ys[a],
           hudTexts_.chosen[a].text(labels[a], kJoint, racer->attribute(common::kAttributes[a])));
  }
}

void ObjChegada::drawTitleAndGoal() {
  engine::Draw& d = rt().draw();
  if (const StageTitle* title = stageTitle(settings.choice, settings.idioma)) {
    d.sprite(title->image, 0, 15, 45);
    std::string_view number = stageNumberSprite(settings.fase);
    if (!number.empty()) d.sprite(number, title->numberFrame, title->numberX, 45);
  }
  // vencedorTest is 0 until the goal is copied, and the label names rules.vencedor until then.
  // After that, a change of the rule leaves the label alone.
  std::string_view label =
      goalLabel(hud.vencedorTest != 0 ? hud.vencedorTest : rules.vencedor, settings.idioma);
  if (!label.empty())
    d.spriteExt(label, 0, 457, 45, 1, 1, 0, static_cast<std::uint32_t>(hud.obj), 1);
}

void ObjChegada::drawNotice() {
  engine::Draw& d = rt().draw();
  // drawGui draws this last, so the two pictures lie over everything else it drew.
  d.sprite("spr_Neblina", 0, 0, 0);
  d.sprite("spr_Post", 0, 640, 360);
  d.textExt(485, 360, texts.escolha, 20, 310);
}

}  // namespace race
