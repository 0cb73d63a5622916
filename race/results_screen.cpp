/*
 * Draws the results panel and answers presses on its buttons. Both methods read the same record
 * and texts: drawResults lists the places and shows Restart or Next according to record.vitoria,
 * and pressResultsButtons tests the matching boxes once record.fim is 1, passing the choice to
 * takeExit.
 */
#include <array>
#include <string>

#include "common/colours.h"
#include "common/palette.h"
#include "common/press_box.h"
#include "engine/draw.h"
#include "engine/runtime.h"
#include "race/exits.h"
#include "race/obj_chegada.h"

namespace race {
namespace {

struct ResultRow {
  double iconX, textX, y;
};
// By place 1 to 8: places 5 to 8 stand in the right column.
constexpr std::array<ResultRow, 9> kRows{{
    {0, 0, 0},
    {105, 185, 245},
    {105, 185, 325},
    {105, 185, 405},
    {105, 185, 485},
    {465, 545, 245},
    {465, 545, 325},
    {465, 545, 405},
    {465, 545, 485},
}};

constexpr common::PressBox kRestartBox{373, 582, 477, 650};

// The ball sprite that an icon number names (79 + colour index).
std::string_view iconSprite(int icon) {
  for (const common::Colour& c : common::kColours)
    if (c.icon == icon) return c.ball;
  // An empty name means that no colour has this icon; drawResults uses it to skip the whole row.
  return {};
}

}  // namespace

void ObjChegada::drawResults() {
  engine::Draw& d = rt().draw();
  d.sprite("spr_Rectangle", 0, 425, 390);
  d.text(75, 130, texts.resultados);

  // Any other racer count gives 0 places, so no row is drawn, though the buttons still are.
  const int places = bet.cont == 2 || bet.cont == 4 || bet.cont == 8 ? bet.cont : 0;
  auto icon = [&](int p) {
    std::string_view sprite = iconSprite(record.img[p]);
    if (sprite.empty()) return;  // a place that no racer took
    d.spriteExt(sprite, 0, kRows[p].iconX, kRows[p].y, 0.5, 0.5, 0, 0xFFFFFF, 1);
  };
  auto text = [&](int p) {
    if (iconSprite(record.img[p]).empty()) return;
    // The stored time is divided by 30 for display: 450 becomes 15.
    const std::string line = record.ordem[p] + " " + engine::formatNumber(record.time[p] / 30);
    if (bet.cont == 8 && record.dead[p] == 1) {
      d.textColour(kRows[p].textX, kRows[p].y, line, common::palette::kRed, 1);
    } else {
      d.text(kRows[p].textX, kRows[p].y, line);
    }
  };
  // With eight places all icons are drawn before the first text, so no icon can cover a line; the
  // smaller layouts draw row by row.
  if (places == 8) {
    for (int p = 1; p <= places; ++p) icon(p);
    for (int p = 1; p <= places; ++p) text(p);
  } else {
    for (int p = 1; p <= places; ++p) icon(p), text(p);
  }

  d.spriteExt(texts.btnVoltar, 0, 85, 592, 0.5, 0.5, 0, 0xFFFFFF, 1);
  if (record.vitoria == 0) d.sprite("spr_Btn_Restart", 0, 425, 650);
  if (record.vitoria == 1)
    d.spriteExt(texts.btnNext, 0, texts.advButX1, texts.advButY1, 0.5, 0.5, 0, 0xFFFFFF, 1);
}

void ObjChegada::pressResultsButtons(double px, double py) {
  if (record.fim != 1) return;
  const common::PressBox back{85, 592, static_cast<double>(texts.backButX2), 640};
  const common::PressBox next{
      static_cast<double>(texts.advButX1), static_cast<double>(texts.advButY1),
      static_cast<double>(texts.advButX2), static_cast<double>(texts.advButY2)};
  // With the edges that screenTexts gives, the three boxes lie apart in x (Back ends by 253,
  // Restart spans 373 to 477, Next starts at 534 or later), so one press hits at most one.
  if (back.contains(px, py)) takeExit(Exit::Back);
  if (record.vitoria == 0 && kRestartBox.contains(px, py)) takeExit(Exit::Restart);
  if (record.vitoria == 1 && next.contains(px, py)) takeExit(Exit::Next);
}

}  // namespace race
