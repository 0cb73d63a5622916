#include "leagues/semiprofessional_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;

constexpr int kRacers = 8;
constexpr int kLevel = 4;  // speed, luck, focus, attraction and caution

// The marker stands 6 pixels left of and above the point it marks.

StageRules race(int dir, int vencedor = 1, int pool = 0) {
  return raceRules(kLevel, dir, vencedor, pool);
}

// Stages 2, 3 and 4 share their maze and their draws: fast racers are luckier
// and bolder.
Steps sharedMazeDraws() {
  return {range(A::Speed, 5, 8),
          chain({when(atLeast(A::Speed, 7), {range(A::Luck, 5, 7), range(A::Caution, 1, 4)}),
                 otherwise({range(A::Luck, 2, 6), range(A::Caution, 1, 6)})}),
          range(A::Focus, 5, 10), range(A::Attraction, 1, 10)};
}

StageTable stage1() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 3, 6),
                     chain({when(atLeast(A::Luck, 5),
                                 {range(A::Focus, 4, 8), range(A::Attraction, 2, 6),
                                  range(A::Caution, 1, 3)}),
                            otherwise({range(A::Focus, 4, 8), range(A::Attraction, 5, 7),
                                       range(A::Caution, 3, 7)})})}},
          .respawn = respawnAt(80, 202, common::kRight),
          .rules = race(common::kRight),
          .popUp = semiprofessionalPopUp(1),
          .picture = "spr_Semi_Lab_01"};
}

StageTable sharedMaze(int stage, int vencedor, int pool) {
  return {.draws = {kRacers, sharedMazeDraws()},
          .respawn = respawnAt(72, 480, common::kRight),
          .rules = race(common::kRight, vencedor, pool),
          .popUp = semiprofessionalPopUp(stage),
          .picture = "spr_Semi_Lab_02_03_04"};
}

StageTable stage5() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 1, 5),
                     chain({when(atLeast(A::Luck, 4),
                                 {range(A::Focus, 2, 5), range(A::Attraction, 1, 9),
                                  range(A::Caution, 1, 3)}),
                            otherwise({range(A::Focus, 3, 8), range(A::Attraction, 1, 9),
                                       range(A::Caution, 5, 10)})})}},
          .respawn = respawnAt(67, 209, common::kDown),
          .rules = race(common::kRight),
          .picture = "spr_Semi_Lab_05"};
}

StageTable stage6() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 3, 7),
                     chain({when(atLeast(A::Luck, 5), {range(A::Attraction, 6, 10)}),
                            otherwise({range(A::Attraction, 2, 4)})}),
                     range(A::Focus, 4, 10),
                     chain({when(atLeast(A::Focus, 6), {range(A::Caution, 5, 8)}),
                            otherwise({range(A::Caution, 1, 4)})})}},
          .respawn = respawnAt(582, 519, common::kRight),
          .rules = race(common::kRight),
          .picture = "spr_Semi_Lab_06"};
}

StageTable stage7() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 5, 10),
                     range(A::Attraction, 1, 9), range(A::Caution, 1, 6)}},
          .respawn = respawnAt(61, 655, common::kRight),
          .rules = race(common::kLeft, 8, 35),
          .popUp = semiprofessionalPopUp(7),
          .picture = "spr_Ave_Lab_09_Semi_Lab_07"};
}

StageTable stage8() {
  return {.draws = {kRacers,
                    {range(A::Speed, 4, 6), range(A::Luck, 2, 6),
                     chain({when(atLeast(A::Luck, 5),
                                 {range(A::Focus, 5, 10), range(A::Attraction, 7, 10),
                                  range(A::Caution, 6, 10)}),
                            otherwise({range(A::Focus, 5, 10), range(A::Attraction, 3, 5),
                                       range(A::Caution, 1, 3)})})}},
          .respawn = respawnAt(675, 136, common::kDown),
          .rules = race(common::kDown),
          .picture = "spr_Semi_Lab_08"};
}

StageTable stage9() {
  return {.draws = {kRacers,
                    {range(A::Speed, 4, 7), range(A::Luck, 4, 7),
                     chain({when(atLeast(A::Luck, 6),
                                 {range(A::Focus, 1, 5), range(A::Attraction, 6, 10),
                                  range(A::Caution, 3, 7)}),
                            otherwise({range(A::Focus, 7, 10), range(A::Attraction, 1, 4),
                                       range(A::Caution, 6, 10)})})}},
          .respawn = respawnAt(72, 450, common::kRight),
          .rules = race(common::kRight),
          .picture = "spr_Semi_Lab_09"};
}

StageTable stage10() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 4, 8),
                     chain({when(atLeast(A::Speed, 7),
                                 {range(A::Focus, 3, 6), range(A::Attraction, 1, 9),
                                  range(A::Caution, 4, 6)}),
                            otherwise({range(A::Focus, 6, 10), range(A::Attraction, 1, 5),
                                       range(A::Caution, 5, 10)})})}},
          .respawn = respawnAt(696, 114, common::kDown),
          .rules = race(common::kDown),
          .picture = "spr_Semi_Lab_10"};
}

LeagueTable build() {
  return {.number = kSemiprofessionalLeague,
          .stages = {stage1(), sharedMaze(2, 1, 0), sharedMaze(3, 8, 0), sharedMaze(4, 1, 20),
                     stage5(), stage6(), stage7(), stage8(), stage9(), stage10()}};
}

}  // namespace

const LeagueTable& semiprofessionalTable() {
  static const LeagueTable table = build();
  return table;
}

}  // namespace leagues
