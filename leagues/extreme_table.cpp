/*
 * Builds the ten stage tables of one league as plain values. A stage function fills a StageTable
 * with draw steps, headings for the maze devices, race rules and, in some stages, boxes;
 * extremeStages then lists the results in stage order. Draw steps run in sequence: speed comes
 * first, and a tier table further down picks its ranges by attributes drawn before it, so the
 * steps can't be reordered freely. Stages with a common maze call the same helper, which returns a
 * new value on each call, and no state is kept between calls.
 */
#include "leagues/extreme_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight, common::kUp;

using namespace devices::ops;

// Every stage plays every attribute, intelligence included.
constexpr int kLevel = kIntelligenceLevel;

// Intelligence depends on caution, so its table must follow the one that draws caution. A racer
// with speed 6 draws caution 8-10: caution 8 leads to intelligence 3-5, caution 9 or 10 to the
// open row's 1-4. At speed 9 caution is 7-8, so the open row is never reached.
StageTable stage1() {
  // One row names both speed 7 and speed 8, and a racer with either of them uses it. The rows
  // together cover speeds 6 to 9; with no open row in this table, a wider speed range needs
  // another row.
  return {.draws = {{range(A::Speed, 6, 9), range(A::Focus, 4, 7),
                     tierTable({A::Luck, A::Attraction, A::Caution},
                               {
                                   {{is(A::Speed, 6)}, {{3, 7}, {3, 8}, {8, 10}}},
                                   {{is(A::Speed, 7), is(A::Speed, 8)}, {{3, 6}, {5, 10}, {7, 9}}},
                                   {{is(A::Speed, 9)}, {{2, 6}, {6, 10}, {7, 8}}},
                               }),
                     tierTable({A::Intelligence},
                               {{{atMost(A::Caution, 8)}, {{3, 5}}}, {{}, {{1, 4}}}})}},
          .elbows = {{kLeft, Turn::Down}},
          .teleportHeading = kLeft,
          .rules = race(kLevel)};
}

// Attraction is drawn on its own, free of speed. Intelligence reads luck this time: a speed 6
// racer has luck 4-8 and gets 3-5 only with luck 4, otherwise 1-5. The box numbers fit the scale:
// 7, the last luck below 8, plus 3 makes 10, and 8, the last luck below 9, plus 2 makes 10.
StageTable stage2() {
  return {
      .draws = {{range(A::Speed, 6, 8), range(A::Attraction, 3, 8),
                 tierTable({A::Luck, A::Focus, A::Caution},
                           {
                               {{is(A::Speed, 6)}, {{4, 8}, {6, 10}, {5, 10}}},
                               {{is(A::Speed, 7)}, {{3, 8}, {5, 10}, {4, 9}}},
                               {{is(A::Speed, 8)}, {{3, 5}, {7, 9}, {8, 10}}},
                           }),
                 tierTable({A::Intelligence}, {{{atMost(A::Luck, 4)}, {{3, 5}}}, {{}, {{1, 5}}}})}},
      .elbows = {{kLeft, Turn::Down}},
      .teleportHeading = kRight,
      .rules = race(kLevel).pool(15),
      .boxes = {box(1, {{A::Attraction, addBelow(3, 8, 10)}}),
                box(2, {{A::Luck, addBelow(2, 9, 10)}, {A::Caution, addBelow(1, 10)}})}};
}

// Speed is paid for in the tiers: from speed 6 to speed 9 the top luck falls from 10 to 6 and the
// top focus from 10 to 5, while attraction climbs from 1-4 to 5-8. Intelligence is the same 1-5
// for all speeds.
StageTable stage3() {
  return {.draws = {{range(A::Speed, 6, 9),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                               {
                                   {{is(A::Speed, 6)}, {{5, 10}, {6, 10}, {1, 4}, {7, 10}}},
                                   {{is(A::Speed, 7)}, {{4, 10}, {5, 10}, {2, 5}, {6, 10}}},
                                   {{is(A::Speed, 8)}, {{4, 7}, {4, 6}, {4, 6}, {5, 8}}},
                                   {{is(A::Speed, 9)}, {{4, 6}, {4, 5}, {5, 8}, {5, 6}}},
                               }),
                     range(A::Intelligence, 1, 5)}},
          // This stage's marker stands one pixel lower than the others'.
          .elbows = {{kRight, Turn::Down}, {kRight, Turn::Up}},
          .teleportHeading = kDown,
          .rules = race(kLevel)};
}

// Stages 4 and 5 share their maze, draws and devices.
StageDraws maze45Draws() {
  // Intelligence comes last because its row tests both luck and caution. A speed 6 racer has at
  // least 6 in each, so it always draws 1-5; a speed 9 racer with luck 4 and caution 5 meets both
  // tests and draws 3-4. A change here reaches both stages.
  return {{range(A::Speed, 6, 9),
           tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                     {
                         {{is(A::Speed, 6)}, {{6, 9}, {6, 10}, {3, 5}, {6, 8}}},
                         {{is(A::Speed, 7)}, {{5, 8}, {5, 10}, {4, 8}, {5, 7}}},
                         {{is(A::Speed, 8)}, {{4, 6}, {4, 8}, {5, 10}, {5, 6}}},
                         {{is(A::Speed, 9)}, {{3, 5}, {4, 7}, {6, 10}, {4, 6}}},
                     }),
           tierTable({A::Intelligence},
                     {{{below(A::Luck, 6), below(A::Caution, 6)}, {{3, 4}}}, {{}, {{1, 5}}}})}};
}

// Caution is drawn between 4 and 8 in this maze, so a box that sets it to 10 raises it for any
// racer.
StageTable stage4() {
  return {.draws = maze45Draws(),
          .elbows = {{kDown, Turn::Up}},
          .teleportHeading = kUp,
          .rules = race(kLevel).pool(25),
          .boxes = {everyBox({{A::Caution, set(10)}})}};
}

// Differs from the stage before in its win rule, pool and boxes. Speed 6 is the lowest draw and
// intelligence 5 the highest, so a box can slow a racer, from 9 to 6 for example, but never speed
// it up, which matters when the last arrival wins.
StageTable stage5() {
  return {
      .draws = maze45Draws(),
      .elbows = {{kDown, Turn::Up}},
      .teleportHeading = kUp,
      .rules = race(kLevel).lastArrivalWins().pool(35),
      .boxes = {everyBox({{A::Speed, set(6)}, {A::Caution, set(10)}, {A::Intelligence, set(5)}})}};
}

// The boxes come in matching pairs: 1 and 6, 2 and 5, 3 and 4 have equal effects, so an edit to
// one of a pair breaks the match. The limits keep results on the scale: 9 plus 1 is 10, and 2
// minus 1 is 1.
StageTable stage6() {
  return {.draws = {{range(A::Speed, 6, 8),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution, A::Intelligence},
                               {
                                   {{is(A::Speed, 6)}, {{5, 7}, {4, 7}, {1, 10}, {4, 7}, {1, 5}}},
                                   {{is(A::Speed, 7)}, {{5, 6}, {4, 6}, {2, 10}, {3, 7}, {1, 5}}},
                                   {{is(A::Speed, 8)}, {{4, 6}, {4, 5}, {3, 10}, {3, 6}, {1, 5}}},
                               })}},
          .elbows = {{kRight, Turn::Up}, {kRight, Turn::Down}},
          .teleportHeading = kRight,
          .rules = race(kLevel),
          .boxes = {box(1, {{A::Luck, addBelow(1, 10)}, {A::Focus, addBelow(1, 10)}}),
                    box(2, {{A::Focus, addBelow(1, 10)}, {A::Caution, subAbove(1, 1)}}),
                    box(3, {{A::Luck, addBelow(1, 10)}, {A::Caution, addBelow(1, 10)}}),
                    box(4, {{A::Luck, addBelow(1, 10)}, {A::Caution, addBelow(1, 10)}}),
                    box(5, {{A::Focus, addBelow(1, 10)}, {A::Caution, subAbove(1, 1)}}),
                    box(6, {{A::Luck, addBelow(1, 10)}, {A::Focus, addBelow(1, 10)}})}};
}

// Stage 7: the red racer's speed-9 tier is its own.
Steps stage7Racer(std::pair<int, int> luck9, std::pair<int, int> focus9,
                  std::pair<int, int> attraction9) {
  // Only the speed 9 row takes its luck, focus and attraction from the caller; its caution and the
  // other rows are common to all racers. The three pairs have the same type, so swapped arguments
  // would still compile.
  return {range(A::Speed, 6, 9),
          tierTable({A::Luck, A::Focus, A::Attraction, A::Caution},
                    {
                        {{is(A::Speed, 6)}, {{7, 10}, {8, 10}, {1, 5}, {2, 4}}},
                        {{is(A::Speed, 7)}, {{7, 9}, {7, 10}, {2, 5}, {3, 4}}},
                        {{is(A::Speed, 8)}, {{7, 8}, {7, 9}, {2, 7}, {3, 5}}},
                        {{is(A::Speed, 9)}, {luck9, focus9, attraction9, {3, 6}}},
                    }),
          range(A::Intelligence, 1, 3)};
}

// The first list serves every racer without an entry of its own, and the entry keyed 1 replaces it
// for red. At speed 9 red draws luck 6-7 and attraction 4-8, the others luck 6-8 and attraction
// 3-7.
StageTable stage7() {
  const int red = 1;
  return {
      .draws = {stage7Racer({6, 8}, {8, 9}, {3, 7}), {{red, stage7Racer({6, 7}, {7, 8}, {4, 8})}}},
      .elbows = {{kUp, Turn::Down}, {kUp, Turn::Down}, {kUp, Turn::Down}},
      .teleportHeading = kRight,
      .rules = race(kLevel),
      .boxes = {everyBox({{A::Luck, addBelow(1, 10)}, {A::Focus, addBelow(2, 9, 10)}})}};
}

// Speeds start at 5 here, one lower than in the stages before, and the rows follow: 5, 6 and 7
// have one each. Intelligence shrinks from 3-5 to 1-4 as speed grows.
StageTable stage8() {
  return {.draws = {{range(A::Speed, 5, 7),
                     tierTable({A::Luck, A::Focus, A::Attraction, A::Caution, A::Intelligence},
                               {
                                   {{is(A::Speed, 5)}, {{4, 7}, {5, 10}, {2, 5}, {6, 10}, {3, 5}}},
                                   {{is(A::Speed, 6)}, {{3, 7}, {4, 9}, {6, 10}, {6, 8}, {2, 4}}},
                                   {{is(A::Speed, 7)}, {{3, 6}, {4, 7}, {8, 10}, {5, 7}, {1, 4}}},
                               })}},
          .elbows = {{kUp, Turn::Up}, {kRight, Turn::Down}},
          .teleportHeading = kDown,
          .rules = race(kLevel).pool(20)};
}

// Stages 9 and 10 share their maze, draws, devices and boxes.
StageDraws maze910Draws() {
  // All four other attributes hang on speed, so one table draws them together, in the order of its
  // column list; a range moved to another column changes attribute without any error.
  return {{range(A::Speed, 5, 7),
           tierTable({A::Luck, A::Focus, A::Attraction, A::Caution, A::Intelligence},
                     {
                         {{is(A::Speed, 5)}, {{6, 8}, {7, 9}, {1, 8}, {3, 5}, {1, 5}}},
                         {{is(A::Speed, 6)}, {{5, 8}, {6, 8}, {3, 8}, {3, 6}, {1, 4}}},
                         {{is(A::Speed, 7)}, {{5, 7}, {5, 7}, {6, 8}, {3, 8}, {2, 5}}},
                     })}};
}

// Box 1 trades luck for intelligence and box 2 trades caution for luck. The numbers meet at the
// ends of the scale: luck 3 minus 2 is 1, caution 4 minus 3 is 1, and luck 7 plus 3 is 10.
std::vector<devices::BoxRow> maze910Boxes() {
  return {box(1, {{A::Luck, subAbove(2, 2, 1)}, {A::Intelligence, addBelow(1, 5)}}),
          box(2, {{A::Luck, addBelow(3, 8, 10)}, {A::Caution, subAbove(3, 3, 1)}})};
}

StageTable stage9() {
  return {.draws = maze910Draws(),
          .teleportHeading = kLeft,
          .rules = race(kLevel).pool(22),
          .boxes = maze910Boxes()};
}

// Apart from the pool, only the win rule sets this stage apart from the one before.
StageTable stage10() {
  return {.draws = maze910Draws(),
          .teleportHeading = kLeft,
          .rules = race(kLevel).lastArrivalWins().pool(40),
          .boxes = maze910Boxes()};
}

}  // namespace

// Position is the stage number, with stage 1 first, so a swap here would renumber stages.
LeagueStages extremeStages() {
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
