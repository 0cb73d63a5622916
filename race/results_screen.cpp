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
  return {};
}

}  // namespace

void ObjChegada::drawResults() {
  engine::Draw& d = rt().draw();
  d.sprite("spr_Rectangle", 0, 425, 390);
  d.text(75, 130, resultados);

  const int places = cont == 2 || cont == 4 || cont == 8 ? cont : 0;
  auto icon = [&](int p) {
    std::string_view sprite = iconSprite(img[p]);
    if (sprite.empty()) return;  // a place that no racer took
    d.spriteExt(sprite, 0, kRows[p].iconX, kRows[p].y, 0.5, 0.5, 0, 0xFFFFFF, 1);
  };
  auto text = [&](int p) {
    if (iconSprite(img[p]).empty()) return;
    const std::string line = ordem[p] + " " + engine::formatNumber(time[p] / 30);
    if (cont == 8 && dead[p] == 1) {
      d.textColour(kRows[p].textX, kRows[p].y, line, common::palette::kRed, 1);
    } else {
      d.text(kRows[p].textX, kRows[p].y, line);
    }
  };
  if (places == 8) {
    for (int p = 1; p <= places; ++p) icon(p);
    for (int p = 1; p <= places; ++p) text(p);
  } else {
    for (int p = 1; p <= places; ++p) icon(p), text(p);
  }

  d.spriteExt(btnVoltar, 0, 85, 592, 0.5, 0.5, 0, 0xFFFFFF, 1);
  if (vitoria == 0) d.sprite("spr_Btn_Restart", 0, 425, 650);
  if (vitoria == 1) d.spriteExt(btnNext, 0, advButX1, advButY1, 0.5, 0.5, 0, 0xFFFFFF, 1);
}

void ObjChegada::pressResultsButtons(double px, double py) {
  if (fim != 1) return;
  const common::PressBox back{85, 592, static_cast<double>(backButX2), 640};
  const common::PressBox next{static_cast<double>(advButX1), static_cast<double>(advButY1),
                              static_cast<double>(advButX2), static_cast<double>(advButY2)};
  if (back.contains(px, py)) takeExit(Exit::Back);
  if (vitoria == 0 && kRestartBox.contains(px, py)) takeExit(Exit::Restart);
  if (vitoria == 1 && next.contains(px, py)) takeExit(Exit::Next);
}

}  // namespace race
