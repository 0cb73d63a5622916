/*
 * Describes the ten stages of the Advanced league as data: how the racers' attributes are drawn,
 * how the devices are set and which rules the race follows. Each stage function returns a fresh
 * StageTable, and advancedStages() gathers them in playing order. Speed is drawn first throughout,
 * because the tier rows that follow test the speed the racer already holds. Rows are tried from
 * the top and the first that holds is taken, so a row with empty conditions has to stand last.
 */
#include "leagues/advanced_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight, common::kUp;

using namespace devices::ops;

// Intelligence plays from stage 7.

StageTable stage1() {
  // The column list names the attributes, and a row gives one lo-hi pair per column in that order.
  // A racer that drew speed 6 gets luck 5 to 7, focus 5 to 6, attraction 1 to 8 and caution 5 to
  // 7. The three exact tests cover the whole speed range 5 to 7.
  return {.draws = {{range(A::Speed, 5, 7),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                               {
                                   {{is(A::Speed, 5)}, {{5, 8}, {5, 7}, {1, 10}, {6, 9}}},
                                   {{is(A::Speed, 6)}, {{5, 7}, {5, 6}, {1, 8}, {5, 7}}},
                                   {{is(A::Speed, 7)}, {{4, 7}, {5, 10}, {1, 6}, {4, 6}}},
                               })}},
          .elbows = {{kLeft, Turn::Up}},
          .teleportHeading = kDown,
          .rules = race(kCautionLevel).pool(15)};
}

StageTable stage2() {
  // The last row takes speeds 7 and 8 together, so the three rows still cover the full range 5 to
  // 8. If the speed range is lowered below 5, a row must be added: a racer that meets no row keeps
  // its defaults for all four columns.
  return {.draws = {{range(A::Speed, 5, 8),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                               {
                                   {{is(A::Speed, 5)}, {{2, 7}, {7, 10}, {1, 8}, {6, 10}}},
                                   {{is(A::Speed, 6)}, {{1, 6}, {6, 10}, {2, 8}, {6, 9}}},
                                   {{atLeast(A::Speed, 7)}, {{1, 5}, {5, 10}, {1, 10}, {6, 8}}},
                               })}},
          .teleportHeading = kLeft,
          .rules = race(kCautionLevel)};
}

StageTable stage3() {
  // Speeds 5 and 6 take the first row; 7, 8 and 9 fall through to the row without conditions.
  // Speed 8, for example, gives luck 3 to 5 and attraction 6 to 10.
  return {.draws = {{range(A::Speed, 5, 9),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atMost(A::Speed, 6)}, {{4, 10}, {6, 10}, {1, 4}, {6, 10}}},
                                   {{}, {{3, 5}, {3, 6}, {6, 10}, {3, 6}}},
                               })}},
          .elbows = {{kRight, Turn::Up}, {kLeft, Turn::Down}},
          .teleportHeading = kRight,
          .rules = race(kCautionLevel)};
}

// Stages 4 and 5 share their maze, draws and devices.
StageDraws maze45Draws() {
  // Luck is drawn before the tier but plays no part in its test. A racer with speed 7 fails the
  // first row and draws focus and caution from 5 to 8, then attraction from 5 to 10 whatever its
  // speed. Moving a step changes which roll feeds which attribute.
  return {{range(A::Speed, 5, 8), range(A::Luck, 4, 6),
           tierTable({A::Focus, A::Caution},
                     {
                         {{atMost(A::Speed, 6)}, {{6, 10}, {6, 9}}},
                         {{}, {{5, 8}, {5, 8}}},
                     }),
           range(A::Attraction, 5, 10)}};
}

// Both stages that call this get the same rows in the same order, so an edit here reaches stage 4
// and stage 5 at once.
std::vector<ElbowRow> maze45Elbows() {
  return {{kLeft, Turn::Down}, {kRight, Turn::Up}};
}

StageTable stage4() {
  return {.draws = maze45Draws(),
          .elbows = maze45Elbows(),
          .teleportHeading = kLeft,
          .rules = race(kCautionLevel).pool(25)};
}

// Differs from stage 4 in its rules alone: the last arrival wins and the pool figure is 35 instead
// of 25.
StageTable stage5() {
  return {.draws = maze45Draws(),
          .elbows = maze45Elbows(),
          .teleportHeading = kLeft,
          .rules = race(kCautionLevel).lastArrivalWins().pool(35)};
}

// Speeds 5 and 6 share the first row, 7 and 8 the second; a racer with speed 8 draws focus from 2
// to 7 and attraction from 1 to 10.
StageTable stage6() {
  return {.draws = {{range(A::Speed, 5, 8),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                               {
                                   {{atMost(A::Speed, 6)}, {{5, 7}, {4, 7}, {1, 7}, {6, 8}}},
                                   {{}, {{4, 6}, {2, 7}, {1, 10}, {5, 7}}},
                               })}},
          .elbows = {{kUp, Turn::Up}},
          .teleportHeading = kRight,
          .rules = race(kCautionLevel)};
}

// Intelligence joins as a fifth column, so both rows carry five pairs. Speed is 6 or 7 and each
// value has its own exact row: speed 6 gives intelligence 4 to 5, speed 7 gives 1 to 3. The rules
// move to kIntelligenceLevel in the same stage, and the pop-up explains the change.
StageTable stage7() {
  return {.draws = {{range(A::Speed, 6, 7),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution, A::Intelligence},
                               {
                                   {{is(A::Speed, 6)}, {{5, 6}, {4, 6}, {1, 10}, {4, 7}, {4, 5}}},
                                   {{is(A::Speed, 7)}, {{6, 7}, {6, 8}, {1, 5}, {5, 8}, {1, 3}}},
                               })}},
          // The marker stands well above this stage's point, where the road shows it.
          .elbows = {{kRight, Turn::Up}},
          .teleportHeading = kUp,
          .rules = race(kIntelligenceLevel),
          .popUp = advancedPopUp(7)};
}

// Stages 8 and 9 share their maze, draws and devices; the luck drawn in the
// speed tier picks a sub-tier.
StageDraws maze89Draws() {
  // Sub-tier for speed 6. It reads the luck drawn just before by the outer row: luck 9 gives
  // caution 3 to 7 and intelligence 2 to 3, while luck 7 gives caution 5 to 10 and intelligence 2
  // to 5.
  const Step slow{
      tierTable({A::Caution, A::Intelligence}, {
                                                   {{atLeast(A::Luck, 8)}, {{3, 7}, {2, 3}}},
                                                   {{}, {{5, 10}, {2, 5}}},
                                               })};
  // Sub-tier for speeds 7 and 8, whose luck lies between 4 and 6: luck 4 or 5 gives intelligence 3
  // to 4, luck 6 gives 1 to 5. Caution is absent here because the outer row draws it in a step of
  // its own.
  const Step fast{tierTable({A::Intelligence}, {
                                                   {{atMost(A::Luck, 5)}, {{3, 4}}},
                                                   {{}, {{1, 5}}},
                                               })};
  // The third part of a row holds the steps that follow its ranges. They depend on that order: run
  // before luck is drawn, the sub-tiers would test the default luck of 0.
  return {{range(A::Speed, 6, 8),
           tierTable({A::Luck, A::Focus, A::Attraction},
                     {
                         {{is(A::Speed, 6)}, {{5, 10}, {6, 10}, {5, 7}}, {slow}},
                         {{}, {{4, 6}, {3, 6}, {5, 10}}, {range(A::Caution, 4, 8), fast}},
                     })}};
}

StageTable stage8() {
  return {.draws = maze89Draws(),
          .elbows = {{kLeft, Turn::Up}},
          .teleportHeading = kRight,
          .rules = race(kIntelligenceLevel)};
}

// Repeats stage 8 with a pool figure of 25; draws and devices come from the same values.
StageTable stage9() {
  return {.draws = maze89Draws(),
          .elbows = {{kLeft, Turn::Up}},
          .teleportHeading = kRight,
          .rules = race(kIntelligenceLevel).pool(25)};
}

// Intelligence follows the tier as a plain range, so it is 2 to 5 at any speed. This is the one
// stage in this table with boxes, numbered 1 to 3, and box 2 also acts on intelligence, which is
// in play by now.
StageTable stage10() {
  return {.draws = {{range(A::Speed, 6, 8),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                               {
                                   {{is(A::Speed, 6)}, {{4, 6}, {6, 7}, {3, 7}, {7, 8}}},
                                   {{is(A::Speed, 7)}, {{4, 5}, {5, 6}, {5, 7}, {6, 8}}},
                                   {{is(A::Speed, 8)}, {{3, 4}, {4, 6}, {5, 10}, {5, 7}}},
                               }),
                     range(A::Intelligence, 2, 5)}},
          .elbows = {{kUp, Turn::Down}},
          .teleportHeading = kRight,
          .rules = race(kIntelligenceLevel).pool(20),
          .boxes = {box(1, {{A::Luck, addBelow(2, 9, 10)}, {A::Caution, addBelow(2, 9, 10)}}),
                    box(2, {{A::Luck, subAbove(3, 3, 1)},
                            {A::Caution, addBelow(1, 10)},
                            {A::Intelligence, addBelow(1, 5)}}),
                    box(3, {{A::Speed, subAbove(2, 2, 1)},
                            {A::Luck, addBelow(1, 10)},
                            {A::Focus, subAbove(2, 2, 1)}})}};
}

}  // namespace

// The order of the calls is the order of the stages. Swapping two of them would also part stage
// 7's pop-up from its place in the league.
LeagueStages advancedStages() {
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
