#include "leagues/semiprofessional_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight;
using namespace devices::ops;

constexpr int kRacers = 8;

// Stages 2, 3 and 4 share their maze and their draws: fast racers are luckier
// and bolder.
StageDraws sharedMazeDraws() {
  return {kRacers,
          {range(A::Speed, 5, 8),
           tierTable({A::Luck, A::Caution},
                     {
                         {{atLeast(A::Speed, 7)}, {{5, 7}, {1, 4}}},
                         {{}, {{2, 6}, {1, 6}}},
                     }),
           range(A::Focus, 5, 10), range(A::Attraction, 1, 10)}};
}
constexpr RespawnPoint kSharedMazeRespawn = respawnAt(72, 480, kRight);
constexpr const char* kSharedMaze = "spr_Semi_Lab_02_03_04";

StageTable stage1() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 3, 6),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Luck, 5)}, {{4, 8}, {2, 6}, {1, 3}}},
                                   {{}, {{4, 8}, {5, 7}, {3, 7}}},
                               })}},
          .respawn = respawnAt(80, 202, kRight),
          .rules = race(kCautionLevel, kRight),
          .popUp = semiprofessionalPopUp(1),
          .picture = "spr_Semi_Lab_01"};
}

StageTable stage2() {
  return {.draws = sharedMazeDraws(),
          .respawn = kSharedMazeRespawn,
          .rules = race(kCautionLevel, kRight),
          .popUp = semiprofessionalPopUp(2),
          .picture = kSharedMaze};
}

StageTable stage3() {
  return {.draws = sharedMazeDraws(),
          .respawn = kSharedMazeRespawn,
          .rules = race(kCautionLevel, kRight).lastArrivalWins(),
          .popUp = semiprofessionalPopUp(3),
          .picture = kSharedMaze};
}

StageTable stage4() {
  return {.draws = sharedMazeDraws(),
          .respawn = kSharedMazeRespawn,
          .rules = race(kCautionLevel, kRight).pool(20),
          .popUp = semiprofessionalPopUp(4),
          .picture = kSharedMaze};
}

StageTable stage5() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 1, 5),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Luck, 4)}, {{2, 5}, {1, 9}, {1, 3}}},
                                   {{}, {{3, 8}, {1, 9}, {5, 10}}},
                               })}},
          .respawn = respawnAt(67, 209, kDown),
          .rules = race(kCautionLevel, kRight),
          .picture = "spr_Semi_Lab_05",
          .boxes = {everyBox({{A::Speed, subAbove(1, 1)}, {A::Luck, addBelow(1, 10)}})}};
}

StageTable stage6() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 3, 7),
                     tierTable({A::Attraction},
                               {
                                   {{atLeast(A::Luck, 5)}, {{6, 10}}},
                                   {{}, {{2, 4}}},
                               }),
                     range(A::Focus, 4, 10),
                     tierTable({A::Caution},
                               {
                                   {{atLeast(A::Focus, 6)}, {{5, 8}}},
                                   {{}, {{1, 4}}},
                               })}},
          .respawn = respawnAt(582, 519, kRight),
          .rules = race(kCautionLevel, kRight),
          .picture = "spr_Semi_Lab_06",
          .boxes = {everyBox({{A::Speed, sub(3)}})}};
}

StageTable stage7() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 5, 10),
                     range(A::Attraction, 1, 9), range(A::Caution, 1, 6)}},
          .respawn = respawnAt(61, 655, kRight),
          .rules = race(kCautionLevel, kLeft).lastArrivalWins().pool(35),
          .popUp = semiprofessionalPopUp(7),
          .picture = "spr_Ave_Lab_09_Semi_Lab_07"};
}

StageTable stage8() {
  return {.draws = {kRacers,
                    {range(A::Speed, 4, 6), range(A::Luck, 2, 6),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Luck, 5)}, {{5, 10}, {7, 10}, {6, 10}}},
                                   {{}, {{5, 10}, {3, 5}, {1, 3}}},
                               })}},
          .respawn = respawnAt(675, 136, kDown),
          .rules = race(kCautionLevel, kDown),
          .picture = "spr_Semi_Lab_08"};
}

StageTable stage9() {
  return {.draws = {kRacers,
                    {range(A::Speed, 4, 7), range(A::Luck, 4, 7),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Luck, 6)}, {{1, 5}, {6, 10}, {3, 7}}},
                                   {{}, {{7, 10}, {1, 4}, {6, 10}}},
                               })}},
          .respawn = respawnAt(72, 450, kRight),
          .rules = race(kCautionLevel, kRight),
          .picture = "spr_Semi_Lab_09",
          .boxes = {everyBox({{A::Speed, subAbove(3, 3, 1)}, {A::Caution, addBelow(1, 10)}})}};
}

StageTable stage10() {
  return {.draws = {kRacers,
                    {range(A::Speed, 5, 8), range(A::Luck, 4, 8),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Speed, 7)}, {{3, 6}, {1, 9}, {4, 6}}},
                                   {{}, {{6, 10}, {1, 5}, {5, 10}}},
                               })}},
          .respawn = respawnAt(696, 114, kDown),
          .rules = race(kCautionLevel, kDown),
          .picture = "spr_Semi_Lab_10"};
}

}  // namespace

LeagueStages semiprofessionalStages() {
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
