/*
 * Builds the ten stage tables of a league that adds focus and, from stage 7, attraction to speed
 * and luck. Speed is drawn first, and in most stages a tier table then picks the other ranges by
 * it. Rows are read from the top and an empty condition takes whatever is left, so row order
 * matters. The level given to race goes up at stage 7, together with the first attraction column,
 * and the two belong together.
 */
#include "leagues/intermediate_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kRight, common::kUp;
using namespace devices::ops;

// Focus plays from stage 1 (paintings), attraction from stage 7 (officers).

// Stages 3 and 4 share their draws as well as their maze.
Steps sharedMazeDraws() {
  // Speeds 3 and 4 meet both conditions, so the narrower row must stand first; swapped, they would
  // get the ranges meant for 5 and 6. Only speed 7 reaches the open row.
  return {range(A::Speed, 3, 7),
          tierTable({A::Luck, A::Focus}, {
                                             {{atMost(A::Speed, 4)}, {{4, 6}, {4, 7}}},
                                             {{atMost(A::Speed, 6)}, {{2, 5}, {2, 6}}},
                                             {{}, {{2, 4}, {2, 5}}},
                                         })};
}

// Slow racers are lucky and steady; at speeds 4 and 6 luck and focus share
// twelve points between them and the speed.
StageTable stage1() {
  // Focus is worked out, not drawn, in the open row, so luck has to be the earlier column. Speed 4
  // with luck 3 gives 12 - 4 - 3 = 5. The results stay between 2 (speed 6, luck 4) and 7 (speed 4,
  // luck 1).
  return {.draws = {{range(A::Speed, 3, 6),
                     tierTable({A::Luck, A::Focus},
                               {
                                   {{is(A::Speed, 3)}, {{5, 8}, {5, 9}}},
                                   {{is(A::Speed, 5)}, {{1, 4}, {2, 4}}},
                                   {{}, {{1, 4}, minus(12, {A::Speed, A::Luck})}},
                               })}},
          .rules = race(kFocusLevel),
          .popUp = intermediatePopUp(1)};
}

StageTable stage2() {
  // The open row serves speeds 6 and 7.
  return {
      .draws = {{range(A::Speed, 3, 7), tierTable({A::Luck, A::Focus},
                                                  {
                                                      {{atMost(A::Speed, 4)}, {{5, 8}, {6, 10}}},
                                                      {{is(A::Speed, 5)}, {{2, 6}, {3, 6}}},
                                                      {{}, {{2, 6}, {2, 4}}},
                                                  })}},
      .rules = race(kFocusLevel)};
}

StageTable stage3() {
  return {.draws = {sharedMazeDraws()}, .rules = race(kFocusLevel)};
}

// Has the same draws and rules as stage 3.
StageTable stage4() {
  return {.draws = {sharedMazeDraws()}, .rules = race(kFocusLevel)};
}

StageTable stage5() {
  // The three draws are independent. A box always slows a racer, as speed 3 lies under the lowest
  // draw of 4, but never lowers luck or focus, whose highest draws are 6 and 5. The stage's
  // tutorial quotes these values.
  return {.draws = {{range(A::Speed, 4, 6), range(A::Luck, 2, 6), range(A::Focus, 2, 5)}},
          .rules = race(kFocusLevel),
          .popUp = intermediatePopUp(5),
          .boxes = {everyBox({{A::Speed, set(3)}, {A::Luck, set(6)}, {A::Focus, set(6)}})}};
}

StageTable stage6() {
  // Here a box helps some racers and hurts others: speed 3 doubles to 6, speed 7 drops to 6, and a
  // luck of 10 falls to 4.
  return {.draws = {{range(A::Speed, 3, 7), tierTable({A::Luck, A::Focus},
                                                      {
                                                          {{is(A::Speed, 3)}, {{6, 10}, {4, 10}}},
                                                          {{}, {{2, 6}, {1, 5}}},
                                                      })}},
          .rules = race(kFocusLevel),
          .boxes = {everyBox({{A::Speed, set(6)}, {A::Luck, set(4)}, {A::Focus, set(10)}})}};
}

StageTable stage7() {
  // High attraction is a handicap, so speeds 7 to 9 pay for their pace with 4-8 against 1-5, and
  // with lower luck and focus.
  return {.draws = {{range(A::Speed, 5, 9),
                     tierTable({A::Luck, A::Focus, A::Attraction},
                               {
                                   {{atMost(A::Speed, 6)}, {{5, 9}, {5, 10}, {1, 5}}},
                                   {{}, {{2, 7}, {3, 7}, {4, 8}}},
                               })}},
          .rules = race(kAttractionLevel),
          .popUp = intermediatePopUp(7)};
}

StageTable stage8() {
  // Fast racers have less luck here but the steadier focus, 5-10 against 4-9.
  return {.draws = {{range(A::Speed, 5, 8),
                     tierTable({A::Luck, A::Focus, A::Attraction},
                               {
                                   {{atMost(A::Speed, 6)}, {{3, 7}, {4, 9}, {1, 10}}},
                                   {{}, {{2, 5}, {5, 10}, {1, 7}}},
                               })}},
          .rules = race(kAttractionLevel)};
}

StageTable stage9() {
  // Speeds 4 to 6 share the first row, 7 to 9 the open one.
  return {.draws = {{range(A::Speed, 4, 9),
                     tierTable({A::Luck, A::Focus, A::Attraction},
                               {
                                   {{atMost(A::Speed, 6)}, {{4, 9}, {3, 6}, {3, 9}}},
                                   {{}, {{3, 6}, {4, 8}, {4, 6}}},
                               })}},
          .rules = race(kAttractionLevel)};
}

// Luck, not speed, picks the ranges here.
StageTable stage10() {
  // Luck must be drawn before the table that tests it. The box limits for speed and luck equal
  // their highest draw, 8, so 7 plus 1 just reaches it; focus is drawn up to 7 and may climb to
  // 10.
  return {
      .draws = {{range(A::Speed, 4, 8), range(A::Luck, 4, 8),
                 tierTable({A::Focus, A::Attraction},
                           {
                               {{atMost(A::Luck, 6)}, {{3, 7}, {1, 10}}},
                               {{}, {{2, 6}, {3, 7}}},
                           })}},
      .rules = race(kAttractionLevel),
      .boxes = {everyBox(
          {{A::Speed, addBelow(1, 8)}, {A::Luck, addBelow(1, 8)}, {A::Focus, addBelow(1, 10)}})}};
}

}  // namespace

LeagueStages intermediateStages() {
  // Stage numbers follow from this order, and the pop-up numbers above depend on it.
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
