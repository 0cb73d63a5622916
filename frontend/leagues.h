#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/stage_rooms.h"

namespace frontend {

inline constexpr int kLeagueCount = 8;
inline constexpr int kStagesPerLeague = common::kStagesPerLeague;
inline constexpr int kColumnsPerPage = 3;

// One of the eight leagues as the selection screen shows it.
struct League {
  int number;                   // `choice`, 1 to 8
  std::string_view code;        // in the stage rooms' names: room_<code>_<NN>
  std::string_view counter;     // stage counter, the field and its "info.ini" key
  std::string_view titleField;  // the field holding the league's title image
  std::string_view titlePortuguese;
  std::string_view titleEnglish;
};

inline constexpr std::array<League, kLeagueCount> kLeagues{{
    {1, common::kLeagueCodes[0], "fase_initial", "initial", "spr_Txt_Inicial", "spr_Txt_Initial"},
    {2, common::kLeagueCodes[1], "fase_intermediate", "intermediate", "spr_Txt_Intermediaria",
     "spr_Txt_Intermediate"},
    {3, common::kLeagueCodes[2], "fase_average", "average", "spr_Txt_Media", "spr_Txt_Average"},
    {4, common::kLeagueCodes[3], "fase_semiprofessional", "semiprofessional",
     "spr_Txt_Semiprofissional", "spr_Txt_Semi"},
    {5, common::kLeagueCodes[4], "fase_professional", "professional", "spr_Txt_Profissional",
     "spr_Txt_Professional"},
    {6, common::kLeagueCodes[5], "fase_advanced", "advanced", "spr_Txt_Avancada",
     "spr_Txt_Advanced"},
    {7, common::kLeagueCodes[6], "fase_extreme", "extreme", "spr_Txt_Extrema", "spr_Txt_Extreme"},
    {8, common::kLeagueCodes[7], "fase_legendary", "legendary", "spr_Txt_Lendaria",
     "spr_Txt_Legendary"},
}};

// Hand-edited values outside the ranges count as the nearest valid league or
// stage, so that they never index past a table or name a room that is not there.
inline int nearestLeague(int league) {
  return std::clamp(league, 1, kLeagueCount);
}
inline int nearestStage(int stage) {
  return std::clamp(stage, 1, kStagesPerLeague);
}

inline const League& league(int number) {
  return kLeagues[nearestLeague(number) - 1];
}

// Page 1 holds leagues 1 to 3, page 2 leagues 4 to 6, page 3 leagues 7 and 8.
inline int pageOf(int league) {
  return (nearestLeague(league) - 1) / kColumnsPerPage + 1;
}
inline int columnOf(int league) {
  return (nearestLeague(league) - 1) % kColumnsPerPage + 1;
}
// The league in a column of a page, or 0 for the empty third column of page 3.
inline int leagueAt(int page, int column) {
  const int l = kColumnsPerPage * (page - 1) + column;
  return l <= kLeagueCount ? l : 0;
}

inline int globalStage(int league, int stage) {
  return stage + kStagesPerLeague * (league - 1);
}

// The stage's room, a league or stage out of range taken as the nearest.
std::string stageRoom(int league, int stage);

using common::StageId;
using common::stageOfRoom;

}  // namespace frontend
