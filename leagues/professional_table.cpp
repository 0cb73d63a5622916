/*
 * Builds the ten stage tables of one league. Each is a plain value holding the attribute draws,
 * one elbow row, the race rules and, in some stages, a pop-up, box rows or a teleport heading.
 * professionalStages() calls the builders and gathers their results in stage order; TableLeague
 * reads tables of this type to set up racers and devices. Within a stage, an attribute must be
 * drawn before a tier condition that reads it.
 */
#include "leagues/professional_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight, common::kUp;
using namespace devices::ops;

// Every stage plays speed, luck, focus, attraction and caution.

// Stages 2 and 3 share their maze; their elbows turn differently.

// Stages 6 and 7 share their maze and draws; luck and caution both follow
// speed, so both are drawn before focus and attraction.
StageDraws maze67Draws() {
  // Speed comes first because the tier reads it. Speed 5 fixes luck at 5, which takes no draw, and
  // draws caution from 4 to 7; speeds 6 to 8 fall to the open row, with luck 4 to 5 and caution 4
  // to 8.
  return {{range(A::Speed, 5, 8),
           tierTable({A::Luck, A::Caution},
                     {
                         {{is(A::Speed, 5)}, {{5, 5}, {4, 7}}},
                         {{}, {{4, 5}, {4, 8}}},
                     }),
           range(A::Focus, 5, 10), range(A::Attraction, 5, 10)}};
}

// Stages 8 and 9 share their maze, draws, devices and boxes.
StageDraws maze89Draws() {
  // No row here is open to every racer, so the rows must cover the whole speed range: 6, 7 and 8.
  // Widening the range to 5 would leave speed 5 without a row.
  return {
      {range(A::Speed, 6, 8), tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                                        {
                                            {{is(A::Speed, 6)}, {{2, 5}, {4, 5}, {3, 5}, {3, 6}}},
                                            {{is(A::Speed, 7)}, {{4, 6}, {5, 7}, {3, 6}, {4, 6}}},
                                            {{is(A::Speed, 8)}, {{5, 7}, {6, 10}, {5, 10}, {5, 7}}},
                                        })}};
}

std::vector<devices::BoxRow> maze89Boxes() {
  return {box(1, {{A::Focus, subAbove(2, 2, 1)}, {A::Caution, subAbove(2, 2, 1)}}),
          box(2, {{A::Luck, addBelow(4, 7, 10)}})};
}

StageTable stage1() {
  // The single elbow row is written at index 1: caso takes kLeft and, for Turn::Down, menos takes
  // 1. Turn::Up would set mais instead.
  return {.draws = {{rotation(A::Speed, {5, 6, 7, 8}), fixed(A::Luck, 0), range(A::Focus, 1, 4),
                     range(A::Attraction, 7, 10), range(A::Caution, 8, 10)}},
          .elbows = {{kLeft, Turn::Down}},
          .rules = race(kCautionLevel),
          .popUp = professionalPopUp(1)};
}

StageTable stage2() {
  return {.draws = {{range(A::Speed, 4, 7), range(A::Luck, 2, 6), range(A::Focus, 5, 8),
                     range(A::Attraction, 1, 9), range(A::Caution, 1, 4)}},
          .elbows = {{kLeft, Turn::Down}},
          .rules = race(kCautionLevel)};
}

// lastArrivalWins() changes vencedor from 1 to 8 and keeps the attribute level.
StageTable stage3() {
  return {.draws = {{range(A::Speed, 4, 8), range(A::Luck, 2, 6), range(A::Focus, 3, 8),
                     range(A::Attraction, 1, 10), range(A::Caution, 1, 5)}},
          .elbows = {{kRight, Turn::Up}},
          .rules = race(kCautionLevel).lastArrivalWins()};
}

StageTable stage4() {
  // Luck follows speed: speeds 4 and 5 draw luck from 4 to 7, speeds 6 to 8 from 6 to 10.
  return {.draws = {{range(A::Speed, 4, 8),
                     tierTable({A::Luck},
                               {
                                   {{atMost(A::Speed, 5)}, {{4, 7}}},
                                   {{}, {{6, 10}}},
                               }),
                     range(A::Focus, 6, 10), range(A::Attraction, 5, 10), range(A::Caution, 1, 4)}},
          .elbows = {{kRight, Turn::Up}},
          .rules = race(kCautionLevel)};
}

StageTable stage5() {
  // Attraction must come before caution, whose tier reads it: attraction 6 draws caution from 1 to
  // 3, attraction 5 from 2 to 4.
  return {.draws = {{range(A::Speed, 3, 5), range(A::Luck, 5, 10), range(A::Focus, 2, 5),
                     range(A::Attraction, 1, 9),
                     tierTable({A::Caution},
                               {
                                   {{atLeast(A::Attraction, 6)}, {{1, 3}}},
                                   {{}, {{2, 4}}},
                               })}},
          .elbows = {{kDown, Turn::Up}},
          .rules = race(kCautionLevel),
          .boxes = {box(1, {{A::Speed, subAbove(1, 1)}, {A::Caution, addBelow(1, 10)}}),
                    box(2, {{A::Speed, addBelow(2, 8, 9)}, {A::Caution, addBelow(2, 9, 10)}})}};
}

StageTable stage6() {
  return {.draws = maze67Draws(), .elbows = {{kDown, Turn::Down}}, .rules = race(kCautionLevel)};
}

StageTable stage7() {
  // Differs from stage 6 only in its pool: decide becomes 1 and decidePoints 15.
  return {.draws = maze67Draws(),
          .elbows = {{kDown, Turn::Down}},
          .rules = race(kCautionLevel).pool(15)};
}

StageTable stage8() {
  return {.draws = maze89Draws(),
          .elbows = {{kLeft, Turn::Down}},
          .rules = race(kCautionLevel),
          .popUp = professionalPopUp(8),
          .boxes = maze89Boxes()};
}

StageTable stage9() {
  return {.draws = maze89Draws(),
          .elbows = {{kLeft, Turn::Down}},
          .rules = race(kCautionLevel).lastArrivalWins(),
          .popUp = professionalPopUp(9),
          .boxes = maze89Boxes()};
}

StageTable stage10() {
  // The designated fields must keep the order in which StageTable declares them. The teleport
  // heading is written to the room only when it is not 0. As in stages 8 and 9, the tier rows name
  // each speed of the range, here 5 to 7.
  return {.draws = {{range(A::Speed, 5, 7),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                               {
                                   {{is(A::Speed, 5)}, {{5, 7}, {5, 10}, {3, 5}, {6, 8}}},
                                   {{is(A::Speed, 6)}, {{4, 7}, {4, 10}, {3, 8}, {5, 8}}},
                                   {{is(A::Speed, 7)}, {{4, 6}, {3, 10}, {5, 10}, {4, 8}}},
                               })}},
          .elbows = {{kUp, Turn::Down}},
          .teleportHeading = kRight,
          .rules = race(kCautionLevel).pool(15),
          .popUp = professionalPopUp(10),
          .boxes = {box(1, {{A::Speed, addBelow(2, 8, 9)},
                            {A::Focus, subAbove(2, 2, 1)},
                            {A::Attraction, addBelow(3, 8, 10)}}),
                    box(2, {{A::Speed, addBelow(2, 8, 9)},
                            {A::Luck, addBelow(3, 8, 10)},
                            {A::Caution, addBelow(2, 9, 10)}})}};
}

}  // namespace

// The position gives the stage its number, as no table carries one. Moving an entry would also
// part it from the pop-up it looked up by number.
LeagueStages professionalStages() {
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
