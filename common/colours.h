#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace common {

// The eight racer colours by colour index 1 to 8. The racers present in a
// stage are always the first 2, 4 or 8, and blocks that touch every racer run
// in this order.
struct Colour {
  int index;
  std::string_view object;  // racer kind, e.g. "obj_BolaVermelha"; object number 10 + index
  std::string_view word;    // "RED": results row text, one form in both languages
  std::string_view ball;    // head-up display ball sprite
  int icon;                 // icon sprite number, 79 + index
  std::uint32_t palette;    // blue-green-red
  // Per-colour name forms used by the per-colour field families.
  std::string_view upper;      // <COLOUR>: RED
  std::string_view feminine;   // <Fem>: Vermelha, the word's feminine form
  std::string_view masculine;  // <Cor>: Vermelho, its masculine form
  std::string_view lower;      // <colour>: red
  std::string_view col;        // <COL>: RED, BLU, ...
};

inline constexpr int kColourCount = 8;

inline constexpr std::array<Colour, kColourCount> kColours{{
    {1, "obj_BolaVermelha", "RED", "spr_BolaVermelha", 80, 255, "RED", "Vermelha", "Vermelho",
     "red", "RED"},
    {2, "obj_BolaAzul", "BLUE", "spr_BolaAzul", 81, 16711680, "BLUE", "Azul", "Azul", "blue",
     "BLU"},
    {3, "obj_BolaAmarela", "YELLOW", "spr_BolaAmarela", 82, 65535, "YELLOW", "Amarela", "Amarelo",
     "yellow", "YEL"},
    {4, "obj_BolaVerde", "GREEN", "spr_BolaVerde", 83, 32768, "GREEN", "Verde", "Verde", "green",
     "GRE"},
    {5, "obj_BolaLaranja", "ORANGE", "spr_BolaLaranja", 84, 4235519, "ORANGE", "Laranja", "Laranja",
     "orange", "ORA"},
    {6, "obj_BolaRoxa", "PURPLE", "spr_BolaRoxa", 85, 8388736, "PURPLE", "Roxa", "Roxo", "purple",
     "PUR"},
    {7, "obj_BolaPreta", "BLACK", "spr_BolaPreta", 86, 0, "BLACK", "Preta", "Preto", "black",
     "BLA"},
    {8, "obj_BolaBranca", "WHITE", "spr_BolaBranca", 87, 16777215, "WHITE", "Branca", "Branco",
     "white", "WHI"},
}};

// Colour by index 1 to 8.
inline constexpr const Colour& colour(int index) {
  return kColours[index - 1];
}

// Object number of the racer of colour index i.
inline constexpr int racerObject(int index) {
  return 10 + index;
}

}  // namespace common
