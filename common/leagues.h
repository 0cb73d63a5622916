#pragma once

#include <array>
#include <string_view>

namespace common {

inline constexpr int kLeagueCount = 8;
inline constexpr int kStagesPerLeague = 10;

// One of the eight leagues, by the names the rest of the game knows it by.
struct League {
  int number;                   // `choice`, 1 to 8
  std::string_view code;        // in the stage rooms' names: room_<code>_<NN>
  std::string_view object;      // the league object's kind
  std::string_view counter;     // stage counter, the field and its "info.ini" key
  std::string_view titleField;  // the field holding the league's title image
  std::string_view titlePortuguese;
  std::string_view titleEnglish;
};

inline constexpr std::array<League, kLeagueCount> kLeagues{{
    {1, "Ini", "obj_Ini", "fase_initial", "initial", "spr_Txt_Inicial", "spr_Txt_Initial"},
    {2, "Int", "obj_Int", "fase_intermediate", "intermediate", "spr_Txt_Intermediaria",
     "spr_Txt_Intermediate"},
    {3, "Ave", "obj_Ave", "fase_average", "average", "spr_Txt_Media", "spr_Txt_Average"},
    {4, "Semi", "obj_Semi", "fase_semiprofessional", "semiprofessional", "spr_Txt_Semiprofissional",
     "spr_Txt_Semi"},
    {5, "Pro", "obj_Pro", "fase_professional", "professional", "spr_Txt_Profissional",
     "spr_Txt_Professional"},
    {6, "Adv", "obj_Adv", "fase_advanced", "advanced", "spr_Txt_Avancada", "spr_Txt_Advanced"},
    {7, "Ext", "obj_Ext", "fase_extreme", "extreme", "spr_Txt_Extrema", "spr_Txt_Extreme"},
    {8, "Leg", "obj_Leg", "fase_legendary", "legendary", "spr_Txt_Lendaria", "spr_Txt_Legendary"},
}};

// League 1 to 8; nullptr outside that range.
inline constexpr const League* leagueOf(int number) {
  return number >= 1 && number <= kLeagueCount ? &kLeagues[number - 1] : nullptr;
}

}  // namespace common
