/*
 * Describes the ten stages of the Average league as data, from the attribute draws to the rules,
 * boxes and pop-ups. Each function builds one StageTable and averageStages() lists them in playing
 * order. Speed is always drawn first, and where a tier also tests luck, luck is drawn before that
 * tier as well. Attributes enter the draws together with the level given to race(): caution
 * appears in both from stage 6.
 */
#include "leagues/average_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight, common::kUp;
using namespace devices::ops;

// Attraction plays from stage 1, caution from stage 6.

StageTable stage1() {
  // Four independent ranges without tiers. The boxes use values outside the draws: focus 3 lies
  // below the 5 to 9 drawn, and speed 9 above the 3 to 6 drawn.
  return {.draws = {{range(A::Speed, 3, 6), range(A::Luck, 3, 10), range(A::Focus, 5, 9),
                     range(A::Attraction, 3, 10)}},
          .rules = race(kAttractionLevel),
          .boxes = {box(1, {{A::Focus, set(3)}}), box(2, {{A::Speed, set(9)}})}};
}

// Speeds 5 and 6 draw luck 6 to 9 and focus 3 to 6; speeds 7 to 9 draw luck 2 to 5 and focus 6 to
// 10, so the faster racers have less luck and more focus.
StageTable stage2() {
  return {.draws = {{range(A::Speed, 5, 9),
                     tierTable({A::Luck, A::Focus, A::Attraction},
                               {
                                   {{atMost(A::Speed, 6)}, {{6, 9}, {3, 6}, {5, 10}}},
                                   {{}, {{2, 5}, {6, 10}, {1, 4}}},
                               })}},
          .rules = race(kAttractionLevel)};
}

// Focus draws from one range in both tiers, still at its place in the order.
StageTable stage3() {
  // Pulling focus out into a range of its own would roll it before luck or after attraction, and
  // the same sequence of rolls would then give other values.
  return {.draws = {{range(A::Speed, 5, 8),
                     tierTable({A::Luck, A::Focus, A::Attraction},
                               {
                                   {{atMost(A::Speed, 6)}, {{6, 8}, {5, 10}, {3, 6}}},
                                   {{}, {{4, 6}, {5, 10}, {5, 10}}},
                               })}},
          .rules = race(kAttractionLevel)};
}

// The first row needs both tests to hold. Speed 3 with luck 9 gives focus 9 to 10 and attraction 1
// to 2; speed 3 with luck 7 takes the second row. With uniform rolls the first row comes up once
// in 15 draws: 1 of 5 speeds times 3 of 9 lucks.
StageTable stage4() {
  return {
      .draws = {{range(A::Speed, 3, 7), range(A::Luck, 2, 10),
                 tierTable({A::Focus, A::Attraction},
                           {
                               {{both(is(A::Speed, 3), atLeast(A::Luck, 8))}, {{9, 10}, {1, 2}}},
                               {{}, {{2, 7}, {2, 9}}},
                           })}},
      .rules = race(kAttractionLevel),
      .boxes = {
          box(1,
              {{A::Speed, add(1)}, {A::Luck, sub(1)}, {A::Focus, add(3)}, {A::Attraction, add(1)}}),
          box(2, {{A::Speed, set(9)}, {A::Focus, sub(2)}, {A::Attraction, sub(2)}})}};
}

// Here the special row takes racers that are low in both values, speed 3 or 4 and luck 3 or 4.
// Speed 4 with luck 5 already falls to the second row, with focus 2 to 4 and attraction 5 to 8.
StageTable stage5() {
  return {
      .draws = {{range(A::Speed, 3, 7), range(A::Luck, 3, 7),
                 tierTable({A::Focus, A::Attraction},
                           {
                               {{both(atMost(A::Speed, 4), atMost(A::Luck, 4))}, {{6, 8}, {3, 6}}},
                               {{}, {{2, 4}, {5, 8}}},
                           })}},
      .rules = race(kAttractionLevel),
      .boxes = {box(1, {{A::Speed, add(1)}, {A::Luck, add(2)}}),
                box(2, {{A::Speed, set(9)}, {A::Focus, add(2)}, {A::Attraction, sub(2)}})}};
}

// The tier draws luck and attraction; focus and caution follow untiered.
StageTable stage6() {
  // The faster row stands first: speeds 5 and 6 draw luck 1 to 4 and attraction 7 to 10. Focus and
  // caution are rolled after attraction, an order that differs from the other stages of this
  // table.
  return {.draws = {{range(A::Speed, 3, 6),
                     tierTable({A::Luck, A::Attraction},
                               {
                                   {{atLeast(A::Speed, 5)}, {{1, 4}, {7, 10}}},
                                   {{}, {{3, 7}, {1, 5}}},
                               }),
                     range(A::Focus, 1, 4), range(A::Caution, 1, 6)}},
          .rules = race(kCautionLevel),
          .popUp = averagePopUp(6)};
}

// Speeds 7 and 8 match the first row and draw caution 1 to 4; speeds 5 and 6 draw it from 3 to 8.
StageTable stage7() {
  return {.draws = {{range(A::Speed, 5, 8),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atLeast(A::Speed, 7)}, {{1, 4}, {6, 10}, {1, 4}, {1, 4}}},
                                   {{}, {{4, 8}, {4, 8}, {1, 9}, {3, 8}}},
                               })}},
          .rules = race(kCautionLevel)};
}

// No tiers here: the five attributes are drawn independently, so a fast racer may get any caution
// from 1 to 10.
StageTable stage8() {
  return {.draws = {{range(A::Speed, 5, 7), range(A::Luck, 2, 6), range(A::Focus, 6, 10),
                     range(A::Attraction, 6, 10), range(A::Caution, 1, 10)}},
          .rules = race(kCautionLevel)};
}

// The reversed finish and the pop-up that announces it are set together; without the pop-up the
// player would not be told of the rule here.
StageTable stage9() {
  return {.draws = {{range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 5, 10),
                     range(A::Attraction, 1, 10), range(A::Caution, 1, 6)}},
          .rules = race(kCautionLevel).lastArrivalWins(),
          .popUp = averagePopUp(9)};
}

// Focus is drawn from 1 to 3, the lowest range it has in this table. The race keeps the ordinary
// finish, unlike stage 9.
StageTable stage10() {
  return {.draws = {{range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 1, 3),
                     range(A::Attraction, 1, 9), range(A::Caution, 1, 6)}},
          .rules = race(kCautionLevel),
          .popUp = averagePopUp(10)};
}

}  // namespace

// Position in this list is the stage's number in the league, and the pop-up numbers 6, 9 and 10
// count on it.
LeagueStages averageStages() {
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
