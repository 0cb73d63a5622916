#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/colours.h"
#include "engine/fields.h"
#include "racers/stage_kinds.h"

namespace devices {

// One 0/1 flag per racer colour, indexed 1 to 8, listed under the family's
// name and the colour's <Cor> word: `blitz_Vermelho` ... `blitz_Branco`
// (racers::colourField).
struct ColourFlags {
  std::array<int, common::kColourCount + 1> flag{};  // slot 0 unused

  int& operator[](int colourIndex) { return flag[colourIndex]; }
  int operator[](int colourIndex) const { return flag[colourIndex]; }
  void clear() { flag.fill(0); }

  void list(engine::Fields& f, engine::NamedField family) {
    for (const common::Colour& c : common::kColours)
      f(racers::colourField(family, c), flag[c.index]);
  }
};

}  // namespace devices
