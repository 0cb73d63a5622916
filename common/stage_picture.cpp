/*
 * Finds a stage's maze picture: the league and stage are clamped into range, looked up among the
 * shared mazes, and otherwise turned into a name from the league's code and the two-digit stage.
 */
#include "common/stage_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "common/leagues.h"

namespace common {

namespace {

struct SharedMaze {
  int league, firstStage, lastStage;
  std::string_view sprite;
};

constexpr std::array<SharedMaze, 12> kSharedMazes{{
    {2, 3, 5, "spr_Int_Lab_03_04_05"},
    {2, 9, 10, "spr_Int_Lab_09_10"},
    {3, 9, 9, "spr_Ave_Lab_09_Semi_Lab_07"},
    {4, 7, 7, "spr_Ave_Lab_09_Semi_Lab_07"},
    {4, 2, 4, "spr_Semi_Lab_02_03_04"},
    {5, 2, 3, "spr_Pro_Lab_02_03"},
    {5, 6, 7, "spr_Pro_Lab_06_07"},
    {5, 8, 9, "spr_Pro_Lab_08_09"},
    {6, 4, 5, "spr_Adv_Lab_04_05"},
    {6, 8, 9, "spr_Adv_Lab_08_09"},
    {7, 4, 5, "spr_Ext_Lab_04_05"},
    {7, 9, 10, "spr_Ext_Lab_09_10"},
}};

}  // namespace

std::string stagePicture(StageId id) {
  const int l = std::clamp(id.league, 1, kLeagueCount);
  const int n = std::clamp(id.stage, 1, kStagesPerLeague);
  // Shared mazes come first, as their stages have no single-number name here: league 2, stage 4
  // lies in 3 to 5 and gives spr_Int_Lab_03_04_05, while stage 6 matches no row and gives
  // spr_Int_Lab_06.
  for (const SharedMaze& shared : kSharedMazes)
    if (shared.league == l && n >= shared.firstStage && n <= shared.lastStage)
      return std::string(shared.sprite);
  char number[8];
  std::snprintf(number, sizeof number, "%02d", n);
  return "spr_" + std::string(kLeagues[l - 1].code) + "_Lab_" + number;
}

}  // namespace common
