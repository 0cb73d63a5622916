/*
 * Lets the player set the chosen racer's attributes from a pool of points, where rules.decide is
 * 1. One press opens the editor and drops the racer to its weakest values, arrow presses then
 * trade points for steps, and a last press confirms once the pool is empty. Presses and drawing
 * share the row tables, the EditorState and arrowActs, so an arrow's look follows the rule that
 * its press obeys.
 */
#include "race/decide_editor.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/runtime.h"
#include "race/obj_chegada.h"
#include "race/racers_present.h"
#include "race/sounds.h"

namespace race {
namespace {

// The press bands must not overlap: pressDecideEditor tries a press against the rows in turn and
// would step two attributes at once.
constexpr std::array<EditorRow, 5> kLevel4{{
    {common::Attribute::Speed, 1, 9, 1, true, 86, 107, 96},
    {common::Attribute::Luck, 1, 10, 1, true, 122, 143, 132},
    {common::Attribute::Focus, 1, 10, 1, true, 159, 180, 169},
    {common::Attribute::Attraction, 1, 10, 10, false, 196, 217, 206},
    {common::Attribute::Caution, 1, 10, 1, true, 232, 253, 242},
}};
constexpr std::array<EditorRow, 6> kLevel5{{
    {common::Attribute::Speed, 1, 9, 1, true, 81, 102, 91},
    {common::Attribute::Luck, 1, 10, 1, true, 113, 134, 123},
    {common::Attribute::Focus, 1, 10, 1, true, 144, 165, 154},
    {common::Attribute::Attraction, 1, 10, 10, false, 176, 197, 186},
    {common::Attribute::Caution, 1, 10, 1, true, 207, 228, 217},
    {common::Attribute::Intelligence, 1, 5, 1, true, 239, 260, 249},
}};

// The arrows keep their outer edges but are drawn smaller than their press
// boxes, so that a two-digit value ("SOR => 10") written between them stays
// clear of the right arrow.
constexpr double kArrowScale = 0.06;

// The points left stand where the edit and confirm buttons stand, centred in
// their box rather than on its corner, which is the panel's rounded corner.
void drawPointsLeft(engine::Draw& d, int points) {
  // Put back below, because drawChosenPanel writes its lines next without setting an alignment.
  const engine::HAlign alignment = d.state().halign;
  d.setHAlign(engine::HAlign::Center);
  d.text((kEditButton.x1 + kEditButton.x2) / 2, (kEditButton.y1 + kEditButton.y2) / 2,
         std::to_string(points));
  d.setHAlign(alignment);
}

}  // namespace

std::span<const EditorRow> editorRows(int level) {
  if (level == 4) return kLevel4;
  if (level == 5) return kLevel5;
  return {};
}

// The pool matters only to an arrow that costs a point, so points can be taken back while the pool
// is empty. With speed at 9 and 3 points left, the right arrow is dead as 9 < 9 fails, while the
// left one acts.
bool arrowActs(const EditorRow& row, int direction, ArrowState s) {
  const bool inRange = direction < 0 ? s.value > row.low : s.value < row.high;
  return inRange && (!arrowCosts(row, direction) || s.pointsLeft > 0);
}

void ObjChegada::pressDecideEditor(double px, double py) {
  if (rules.decide != 1) return;
  racers::ObjBola* racer = racerOf(rt(), bet.manChoice);

  if (kEditButton.contains(px, py) && bet.manChoice != 0 && editor.editDecide == 0) {
    if (settings.som == 1) rt().audio().play(kSndClick, 1, false);
    editor.editDecide = 1;
    // At level 4 intelligence is not in play: it keeps what the stage drew.
    for (const EditorRow& row : editorRows(rules.complex))
      if (racer) racer->attribute(row.field) = row.weakest;
  }
  // This box covers the edit button's, so editDecide tells the two apart. Points still unspent
  // block the confirmation.
  if (kConfirmButton.contains(px, py) && bet.manChoice != 0 && editor.editDecide == 1 &&
      editor.decidePoints == 0 && editor.confirmDecide == 0) {
    if (settings.som == 1) rt().audio().play(kSndClick, 1, false);
    editor.confirmDecide = 1;
  }
  if (editor.editDecide != 1 || editor.confirmDecide != 0 || !racer) return;

  for (const EditorRow& row : editorRows(rules.complex)) {
    if (py < row.hitTop || py > row.hitBottom) continue;
    int direction = 0;
    if (px >= kLeftArrowX1 && px <= kLeftArrowX2) direction = -1;
    if (px >= kRightArrowX1 && px <= kRightArrowX2) direction = +1;
    if (direction == 0) continue;
    const int value = static_cast<int>(std::lround(racer->attribute(row.field)));
    if (!arrowActs(row, direction, {value, editor.decidePoints})) continue;
    // Attraction runs the other way: from 10, the left arrow writes 9 and takes a point, and the
    // right arrow then writes 10 and gives it back.
    racer->attribute(row.field) = value + direction;
    editor.decidePoints += arrowCosts(row, direction) ? -1 : +1;
  }
}

void ObjChegada::drawDecideEditor() {
  if (rules.decide != 1 || bet.manChoice == 0) return;
  engine::Draw& d = rt().draw();
  if (editor.editDecide == 0) {
    d.spriteExt("spr_Btn_Decide", 0, 860, 70, 0.1, 0.1, 0, 0xFFFFFF, 1);
  } else if (editor.decidePoints != 0) {
    drawPointsLeft(d, editor.decidePoints);
  } else {
    d.sprite("spr_Btn_Confirm", editor.confirmDecide == 0 ? 0 : 1, 860, 70);
  }
  if (editor.confirmDecide != 0) return;

  const racers::ObjBola* racer = racerOf(rt(), bet.manChoice);
  for (const EditorRow& row : editorRows(rules.complex)) {
    const int value = racer ? static_cast<int>(std::lround(racer->attribute(row.field))) : 0;
    // Frame 0 is an arrow that would act, frame 1 a dead one, which includes both arrows of a row
    // before the editor is open.
    auto frame = [&](int direction) {
      const bool acts = arrowActs(row, direction, {value, editor.decidePoints});
      return editor.editDecide == 1 && acts ? 0 : 1;
    };
    d.spriteExt("spr_Btn_SetaE", frame(-1), kLeftArrowX1, row.drawY, kArrowScale, kArrowScale, 0,
                0xFFFFFF, 1);
    d.spriteExt("spr_Btn_SetaD", frame(+1), kRightArrowX2, row.drawY, kArrowScale, kArrowScale, 0,
                0xFFFFFF, 1);
  }
}

}  // namespace race
