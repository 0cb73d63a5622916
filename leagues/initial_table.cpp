/*
 * Builds the ten stage tables of a league in which only speed and luck are drawn. Most stages take
 * both as one pair from a short list, so a racer's luck always belongs to its speed; the last
 * stage draws a speed and then a luck range that fits it. All stages use the same race rules and
 * fetch their tutorial by stage number, so the number passed to initialPopUp must match the
 * function's place in initialStages.
 */
#include "leagues/initial_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight, common::kUp;

// Racers are numbered from 1; these serve as keys for per-racer draws.
constexpr int kRed = 1, kBlue = 2;

// Every stage gives its racers a speed and a luck, as one entry of a list.
Step speedAndLuckPick(Entries pairs) {
  // The first number of a pair is speed, the second luck; swapped pairs would still compile.
  return pick({A::Speed, A::Luck}, pairs);
}

Step speedAndLuckRotation(Entries pairs) {
  return rotation({A::Speed, A::Luck}, pairs);
}

StageTable stage1() {
  // The common step list is empty because both racers have steps of their own with fixed values.
  return {.draws = {{},
                    {{kRed, {fixed(A::Speed, 2), fixed(A::Luck, 7)}},
                     {kBlue, {fixed(A::Speed, 8), fixed(A::Luck, 1)}}}},
          .rules = race(kLuckLevel),
          .popUp = initialPopUp(1)};
}

StageTable stage2() {
  // Distinct picks need at least as many pairs as racers: three pairs serve two racers here.
  return {.draws = {.each = {speedAndLuckPick({{3, 6}, {4, 4}, {5, 2}})}, .distinct = true},
          .rules = race(kLuckLevel),
          .popUp = initialPopUp(2)};
}

// Equal picks stand here.
StageTable stage3() {
  return {.draws = {{speedAndLuckPick({{4, 8}, {5, 6}, {6, 3}})}},
          .rules = race(kLuckLevel),
          .popUp = initialPopUp(3)};
}

// Stages 4, 5 and 7 rotate the same four pairs, slow and lucky to fast and
// unlucky; stages 8 and 9 four fast pairs.
StageDraws slowAndLucky() {
  // Four pairs, one for each racer of these stages.
  return {{speedAndLuckRotation({{3, 8}, {4, 6}, {5, 4}, {6, 2}})}};
}

StageDraws fast() {
  return {{speedAndLuckRotation({{5, 8}, {6, 7}, {8, 6}, {9, 5}})}};
}

StageTable stage4() {
  return {.draws = slowAndLucky(), .rules = race(kLuckLevel), .popUp = initialPopUp(4)};
}

StageTable stage5() {
  return {.draws = slowAndLucky(), .rules = race(kLuckLevel), .popUp = initialPopUp(5)};
}

StageTable stage6() {
  // Speed and luck add up to 10 in all four pairs.
  return {.draws = {{speedAndLuckRotation({{3, 7}, {4, 6}, {5, 5}, {6, 4}})}},
          .rules = race(kLuckLevel),
          .popUp = initialPopUp(6)};
}

StageTable stage7() {
  return {.draws = slowAndLucky(), .rules = race(kLuckLevel), .popUp = initialPopUp(7)};
}

StageTable stage8() {
  return {.draws = fast(), .rules = race(kLuckLevel), .popUp = initialPopUp(8)};
}

StageTable stage9() {
  return {.draws = fast(), .rules = race(kLuckLevel), .popUp = initialPopUp(9)};
}

// Every racer's speed is drawn, RED's to WHITE's, before any racer's luck.
StageTable stage10() {
  // Luck reads the speed already drawn: speed 7 gives luck 5-7. There is no open row, so a speed
  // outside 5 to 9 would need one.
  return {.draws = {.each = {range(A::Speed, 5, 9), tierTable({A::Luck},
                                                              {
                                                                  {{is(A::Speed, 5)}, {{8, 10}}},
                                                                  {{is(A::Speed, 6)}, {{7, 9}}},
                                                                  {{is(A::Speed, 7)}, {{5, 7}}},
                                                                  {{is(A::Speed, 8)}, {{4, 6}}},
                                                                  {{is(A::Speed, 9)}, {{4, 5}}},
                                                              })},
                    .firstStepsFirst = true},
          .rules = race(kLuckLevel),
          .popUp = initialPopUp(10)};
}

}  // namespace

LeagueStages initialStages() {
  // List order is stage order.
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
