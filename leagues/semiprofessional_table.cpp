/*
 * Builds the ten stage tables of one league from attribute draws, race rules and, in some stages,
 * a pop-up or a box row. Every stage races at kCautionLevel, and none names an elbow or a teleport
 * heading. Most variety lies in the tiers, where an attribute drawn earlier picks the ranges of
 * later ones, so the order of steps matters. semiprofessionalStages() gathers the results in stage
 * order.
 */
#include "leagues/semiprofessional_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight;
using namespace devices::ops;

// Stages 2, 3 and 4 share their maze and their draws: fast racers are luckier
// and bolder.
StageDraws sharedMazeDraws() {
  // Rows are tried from the top, and the empty condition takes whoever is left. Speed 7 draws luck
  // from 5 to 7 and caution from 1 to 4; speed 6 draws luck from 2 to 6 and caution from 1 to 6.
  return {{range(A::Speed, 5, 8),
           tierTable({A::Luck, A::Caution},
                     {
                         {{atLeast(A::Speed, 7)}, {{5, 7}, {1, 4}}},
                         {{}, {{2, 6}, {1, 6}}},
                     }),
           range(A::Focus, 5, 10), range(A::Attraction, 1, 10)}};
}

StageTable stage1() {
  // Luck must be drawn before the tier that reads it. Luck 5 or 6 lowers attraction to 2 to 6 and
  // caution to 1 to 3, against 5 to 7 and 3 to 7 for luck 3 or 4; focus is the same in both rows.
  return {.draws = {{range(A::Speed, 5, 8), range(A::Luck, 3, 6),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Luck, 5)}, {{4, 8}, {2, 6}, {1, 3}}},
                                   {{}, {{4, 8}, {5, 7}, {3, 7}}},
                               })}},
          .rules = race(kCautionLevel),
          .popUp = semiprofessionalPopUp(1)};
}

StageTable stage2() {
  return {
      .draws = sharedMazeDraws(), .rules = race(kCautionLevel), .popUp = semiprofessionalPopUp(2)};
}

// Stage 2 with another winner: vencedor is 8, the last of the eight places.
StageTable stage3() {
  return {.draws = sharedMazeDraws(),
          .rules = race(kCautionLevel).lastArrivalWins(),
          .popUp = semiprofessionalPopUp(3)};
}

StageTable stage4() {
  // The draws still give each racer its values; pool(20) adds decide 1 and decidePoints 20 to the
  // rules.
  return {.draws = sharedMazeDraws(),
          .rules = race(kCautionLevel).pool(20),
          .popUp = semiprofessionalPopUp(4)};
}

StageTable stage5() {
  // Luck 4 or 5 keeps caution at 1 to 3, while luck 1 to 3 draws it from 5 to 10. Attraction has
  // one range in both rows.
  return {.draws = {{range(A::Speed, 5, 8), range(A::Luck, 1, 5),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Luck, 4)}, {{2, 5}, {1, 9}, {1, 3}}},
                                   {{}, {{3, 8}, {1, 9}, {5, 10}}},
                               })}},
          .rules = race(kCautionLevel),
          .boxes = {everyBox({{A::Speed, subAbove(1, 1)}, {A::Luck, addBelow(1, 10)}})}};
}

StageTable stage6() {
  // Two separate tiers, each placed after the attribute it reads. Luck 5 gives attraction 6 to 10;
  // a focus of 6 then gives caution 5 to 8. Moving focus below the second tier would leave that
  // condition without its value.
  return {.draws = {{range(A::Speed, 5, 8), range(A::Luck, 3, 7),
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
          .rules = race(kCautionLevel),
          .boxes = {everyBox({{A::Speed, sub(3)}})}};
}

StageTable stage7() {
  // Each rule call returns a changed copy, so the chain adds up: vencedor 8, decide 1 and
  // decidePoints 35, in either order of the two calls.
  return {.draws = {{range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 5, 10),
                     range(A::Attraction, 1, 9), range(A::Caution, 1, 6)}},
          .rules = race(kCautionLevel).lastArrivalWins().pool(35),
          .popUp = semiprofessionalPopUp(7)};
}

StageTable stage8() {
  return {.draws = {{range(A::Speed, 4, 6), range(A::Luck, 2, 6),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Luck, 5)}, {{5, 10}, {7, 10}, {6, 10}}},
                                   {{}, {{5, 10}, {3, 5}, {1, 3}}},
                               })}},
          .rules = race(kCautionLevel)};
}

StageTable stage9() {
  // The tier splits at luck 6, not 5: luck 6 draws focus from 1 to 5, luck 5 from 7 to 10.
  return {.draws = {{range(A::Speed, 4, 7), range(A::Luck, 4, 7),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Luck, 6)}, {{1, 5}, {6, 10}, {3, 7}}},
                                   {{}, {{7, 10}, {1, 4}, {6, 10}}},
                               })}},
          .rules = race(kCautionLevel),
          .boxes = {everyBox({{A::Speed, subAbove(3, 3, 1)}, {A::Caution, addBelow(1, 10)}})}};
}

StageTable stage10() {
  // The tier reads speed, not the luck drawn just before it: speeds 7 and 8 take the first row.
  return {.draws = {{range(A::Speed, 5, 8), range(A::Luck, 4, 8),
                     tierTable({A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Speed, 7)}, {{3, 6}, {1, 9}, {4, 6}}},
                                   {{}, {{6, 10}, {1, 5}, {5, 10}}},
                               })}},
          .rules = race(kCautionLevel)};
}

}  // namespace

LeagueStages semiprofessionalStages() {
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
