/*
 * Turns a league and stage into a thumbnail's sprite name and its scale. Both functions first move
 * their arguments to the nearest league and stage; one then looks for a shared maze before
 * composing a name, and the other reads a table. The two tables must agree: stages that share a
 * sprite have equal scales.
 */
#include "frontend/maze_thumbnails.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "frontend/leagues.h"

namespace frontend {

namespace {

struct SharedMaze {
  int league, firstStage, lastStage;
  std::string_view sprite;
};

// Stage ranges include both ends and do not overlap within a league, so the order of the rows does
// not matter. One sprite serves two leagues and therefore has two rows.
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

using ScaleRow = std::array<double, kStagesPerLeague>;
constexpr std::array<ScaleRow, kLeagueCount> kScales{{
    {0.235, 0.235, 0.163, 0.133, 0.133, 0.181, 0.098, 0.149, 0.294, 0.076},
    {0.133, 0.142, 0.196, 0.196, 0.196, 0.163, 0.12, 0.135, 0.169, 0.169},
    {0.105, 0.121, 0.142, 0.1, 0.1, 0.175, 0.156, 0.144, 0.294, 0.136},
    {0.098, 0.098, 0.098, 0.098, 0.129, 0.111, 0.294, 0.169, 0.099, 0.098},
    {0.181, 0.135, 0.135, 0.166, 0.112, 0.185, 0.185, 0.153, 0.153, 0.172},
    {0.103, 0.149, 0.119, 0.117, 0.117, 0.147, 0.117, 0.12, 0.12, 0.102},
    {0.14, 0.128, 0.075, 0.1, 0.1, 0.147, 0.12, 0.149, 0.113, 0.113},
    {0.121, 0.105, 0.109, 0.125, 0.147, 0.108, 0.136, 0.136, 0.149, 0.117},
}};

}  // namespace

std::string mazeThumbnail(int leagueNumber, int stage) {
  const int l = nearestLeague(leagueNumber), n = nearestStage(stage);
  for (const SharedMaze& shared : kSharedMazes)
    if (shared.league == l && n >= shared.firstStage && n <= shared.lastStage)
      return std::string(shared.sprite);
  char number[8];
  // Two digits, padded with a zero: stage 1 gives "01", stage 10 gives "10".
  std::snprintf(number, sizeof number, "%02d", n);
  return "spr_" + std::string(league(l).code) + "_Lab_" + number;
}

double mazeThumbnailScale(int leagueNumber, int stage) {
  // Leagues and stages count from one, the table from zero: league 2, stage 4 reads kScales[1][3],
  // which is 0.196.
  return kScales[nearestLeague(leagueNumber) - 1][nearestStage(stage) - 1];
}

}  // namespace frontend
