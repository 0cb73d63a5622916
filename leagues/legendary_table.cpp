// The Legendary league's ten stages. Every racer draws its speed first; the
// speed picks the tier of the rest. Every stage has a points pool, which the
// player spends on the racer bet on, whose draws the points editor replaces.
#include "leagues/legendary_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight, common::kUp;

using namespace devices::ops;

// Every stage plays every attribute, intelligence included.
constexpr int kLevel = kIntelligenceLevel;

// The columns of the tiers that leave intelligence to one range for every
// speed, and of those that hold it.
Step fourColumns(std::initializer_list<TierRow> rows) {
  // Cells are matched to these attributes by position: in stage 1 the third cell of the speed 7
  // row, {2, 10}, is the attraction range. A stage that uses this needs its own step for
  // intelligence.
  return tierTable({A::Luck, A::Focus, A::Attraction, A::Caution}, rows);
}

// Intelligence is the fifth cell, so a stage that uses this has no separate intelligence step.
Step fiveColumns(std::initializer_list<TierRow> rows) {
  return tierTable({A::Luck, A::Focus, A::Attraction, A::Caution, A::Intelligence}, rows);
}

StageTable stage1() {
  // The speed step has to come before the tiers, which test its result, and each speed it can give
  // needs a row. A racer that draws speed 8 takes the second row: luck 6 to 7, focus 6 to 7,
  // attraction 3 to 10, caution 3 to 4. Its intelligence then comes from 1 to 5, as at any other
  // speed.
  return {.draws = {{range(A::Speed, 7, 9),
                     fourColumns({
                         {{is(A::Speed, 7)}, {{6, 8}, {5, 7}, {2, 10}, {2, 4}}},
                         {{is(A::Speed, 8)}, {{6, 7}, {6, 7}, {3, 10}, {3, 4}}},
                         {{is(A::Speed, 9)}, {{5, 7}, {6, 8}, {4, 10}, {3, 5}}},
                     }),
                     range(A::Intelligence, 1, 5)}},
          .elbows = {{kUp, Turn::Down}, {kDown, Turn::Up}},
          .teleportHeading = kDown,
          .rules = race(kLevel).pool(25)};
}

StageTable stage2() {
  // Speed is paid for in the other columns: from speed 5 to 8 the ranges of luck, focus and
  // caution slide down, while the top of attraction climbs through 4, 6, 8 and 10. Box rows are
  // found by the number given to box(), not by their place in the list, so a box numbered 8 would
  // get nullptr.
  return {.draws = {{range(A::Speed, 5, 8),
                     fourColumns({
                         {{is(A::Speed, 5)}, {{5, 7}, {5, 7}, {1, 4}, {7, 10}}},
                         {{is(A::Speed, 6)}, {{5, 6}, {5, 6}, {1, 6}, {7, 9}}},
                         {{is(A::Speed, 7)}, {{4, 6}, {4, 6}, {1, 8}, {6, 9}}},
                         {{is(A::Speed, 8)}, {{4, 5}, {4, 5}, {1, 10}, {6, 8}}},
                     }),
                     range(A::Intelligence, 1, 5)}},
          .teleportHeading = kDown,
          .rules = race(kLevel).pool(20),
          .boxes = {box(1, {{A::Speed, addBelow(1, 9)}}),
                    box(2, {{A::Speed, subAbove(1, 1)}, {A::Luck, addBelow(2, 9, 10)}}),
                    box(3, {{A::Luck, addBelow(1, 10)}}), box(4, {{A::Luck, subAbove(1, 1)}}),
                    box(5, {{A::Focus, subAbove(3, 3, 1)}, {A::Intelligence, addBelow(1, 5)}}),
                    box(6, {{A::Luck, addBelow(1, 10)}, {A::Focus, subAbove(2, 2, 1)}}),
                    box(7, {{A::Luck, addBelow(2, 9, 10)}, {A::Focus, subAbove(1, 1)}})}};
}

// No tiers: every racer has luck 10, whatever its speed.
StageTable stage3() {
  // The steps do not depend on one another: a racer with speed 5 draws its focus from the same 5
  // to 10 as one with speed 8. The pool of 43 is the largest in the league.
  return {.draws = {{range(A::Speed, 5, 8), fixed(A::Luck, 10), range(A::Focus, 5, 10),
                     range(A::Attraction, 1, 10), range(A::Caution, 5, 10),
                     range(A::Intelligence, 1, 5)}},
          .elbows = {{kLeft, Turn::Down}},
          .teleportHeading = kLeft,
          .rules = race(kLevel).lastArrivalWins().pool(43),
          .popUp = legendaryPopUp(3)};
}

StageTable stage4() {
  // Focus falls fastest as speed rises, from 5 to 10 at speed 6 down to 1 to 5 at speed 8. Elbow
  // rows carry no number, so their order is what ties them to the elbows: elbow 1 starts left and
  // elbow 2 right.
  return {.draws = {{range(A::Speed, 6, 8),
                     fiveColumns({
                         {{is(A::Speed, 6)}, {{6, 8}, {5, 10}, {3, 8}, {6, 8}, {2, 4}}},
                         {{is(A::Speed, 7)}, {{5, 7}, {3, 7}, {4, 9}, {5, 7}, {2, 4}}},
                         {{is(A::Speed, 8)}, {{4, 7}, {1, 5}, {5, 10}, {5, 6}, {1, 5}}},
                     })}},
          .elbows = {{kLeft, Turn::Up}, {kRight, Turn::Up}},
          .teleportHeading = kDown,
          .rules = race(kLevel).pool(30)};
}

StageTable stage5() {
  // The middle of the intelligence range is 3 in every row; speed 7 only narrows it to 2 to 4.
  return {.draws = {{range(A::Speed, 5, 7),
                     fiveColumns({
                         {{is(A::Speed, 5)}, {{6, 8}, {6, 10}, {3, 10}, {5, 10}, {1, 5}}},
                         {{is(A::Speed, 6)}, {{6, 7}, {5, 8}, {4, 10}, {5, 8}, {1, 5}}},
                         {{is(A::Speed, 7)}, {{5, 7}, {3, 6}, {5, 10}, {5, 7}, {2, 4}}},
                     })}},
          .elbows = {{kRight, Turn::Up}},
          .teleportHeading = kRight,
          .rules = race(kLevel).pool(25)};
}

StageTable stage6() {
  // Focus narrows from both ends as speed rises, from 5 to 10 at speed 6 to 6 to 7 at speed 8, so
  // the fastest racers vary least in it.
  return {.draws = {{range(A::Speed, 6, 8),
                     fourColumns({
                         {{is(A::Speed, 6)}, {{6, 8}, {5, 10}, {3, 5}, {6, 8}}},
                         {{is(A::Speed, 7)}, {{6, 7}, {6, 8}, {4, 6}, {5, 7}}},
                         {{is(A::Speed, 8)}, {{5, 6}, {6, 7}, {5, 10}, {5, 6}}},
                     }),
                     range(A::Intelligence, 1, 5)}},
          .elbows = {{kUp, Turn::Up}},
          .teleportHeading = kLeft,
          .rules = race(kLevel).pool(25)};
}

// Luck is fixed by the speed; no teleport, so the stage writes no exit heading.
StageTable stage7() {
  // A cell with equal ends leaves nothing to chance: speed 5 gives luck 7 and speed 6 gives luck
  // 5. The teleport heading stays at its default 0, which means none is written.
  return {.draws = {{range(A::Speed, 5, 6),
                     fourColumns({
                         {{is(A::Speed, 5)}, {{7, 7}, {7, 8}, {3, 9}, {3, 10}}},
                         {{is(A::Speed, 6)}, {{5, 5}, {4, 7}, {4, 9}, {5, 10}}},
                     }),
                     range(A::Intelligence, 4, 5)}},
          .elbows = {{kDown, Turn::Down}, {kLeft, Turn::Down}},
          .rules = race(kLevel).lastArrivalWins().pool(25),
          .popUp = legendaryPopUp(7)};
}

StageTable stage8() {
  // Both elbows start to the right but turn in opposite senses, so they part after their first
  // service. At speed 7 caution is exactly 6.
  return {.draws = {{range(A::Speed, 5, 7),
                     fiveColumns({
                         {{is(A::Speed, 5)}, {{7, 8}, {5, 8}, {1, 10}, {7, 8}, {3, 4}}},
                         {{is(A::Speed, 6)}, {{6, 8}, {6, 8}, {3, 10}, {6, 8}, {2, 4}}},
                         {{is(A::Speed, 7)}, {{5, 7}, {7, 8}, {5, 10}, {6, 6}, {2, 5}}},
                     })}},
          .elbows = {{kRight, Turn::Up}, {kRight, Turn::Down}},
          .teleportHeading = kUp,
          .rules = race(kLevel).pool(30),
          .popUp = legendaryPopUp(8),
          .boxes = {box(1, {{A::Luck, addBelow(1, 10)}, {A::Focus, subAbove(1, 1)}}),
                    box(2, {{A::Luck, addBelow(2, 9, 10)}, {A::Focus, subAbove(2, 2, 1)}}),
                    box(3, {{A::Caution, addBelow(1, 10)}, {A::Intelligence, addBelow(1, 5)}}),
                    box(4, {{A::Speed, addBelow(2, 8, 9)}, {A::Luck, addBelow(1, 10)}}),
                    box(5, {{A::Speed, subAbove(1, 1)}, {A::Luck, addBelow(2, 9, 10)}})}};
}

StageTable stage9() {
  // Focus is low for every racer, 5 at best, and speed 7 also lowers luck to 4 or 5 and caution to
  // 3 or 4. Box 2 acts on three attributes at once.
  return {.draws = {{range(A::Speed, 5, 7),
                     fiveColumns({
                         {{is(A::Speed, 5)}, {{7, 8}, {3, 5}, {3, 10}, {6, 8}, {1, 5}}},
                         {{is(A::Speed, 6)}, {{6, 8}, {3, 4}, {4, 10}, {5, 7}, {2, 4}}},
                         {{is(A::Speed, 7)}, {{4, 5}, {2, 3}, {5, 10}, {3, 4}, {2, 5}}},
                     })}},
          .elbows = {{kUp, Turn::Up}, {kDown, Turn::Down}, {kRight, Turn::Up}},
          .teleportHeading = kRight,
          .rules = race(kLevel).pool(27),
          .boxes = {box(1, {{A::Speed, addBelow(1, 9)}, {A::Luck, addBelow(2, 9, 10)}}),
                    box(2, {{A::Speed, addBelow(2, 8, 9)},
                            {A::Luck, subAbove(1, 1)},
                            {A::Caution, subAbove(2, 2, 1)}})}};
}

// Luck and focus are fixed by the speed; elbows 1 and 4 share a row, as do
// elbows 2 and 3.
StageTable stage10() {
  // Two sums hold in every row and should survive any edit meant to keep the balance: speed plus
  // luck is 14, and focus is speed minus 1, so speed 8 gives luck 6 and focus 7. The repeated
  // elbow rows must stay, since dropping one would shift the rows after it to the wrong elbows.
  return {
      .draws = {{range(A::Speed, 6, 9),
                 fiveColumns({
                     {{is(A::Speed, 6)}, {{8, 8}, {5, 5}, {2, 7}, {3, 5}, {4, 5}}},
                     {{is(A::Speed, 7)}, {{7, 7}, {6, 6}, {3, 8}, {3, 6}, {3, 5}}},
                     {{is(A::Speed, 8)}, {{6, 6}, {7, 7}, {4, 10}, {4, 6}, {3, 4}}},
                     {{is(A::Speed, 9)}, {{5, 5}, {8, 8}, {5, 10}, {5, 6}, {2, 4}}},
                 })}},
      .elbows = {{kRight, Turn::Up}, {kLeft, Turn::Down}, {kLeft, Turn::Down}, {kRight, Turn::Up}},
      .teleportHeading = kUp,
      .rules = race(kLevel).pool(25),
      .popUp = legendaryPopUp(10)};
}

}  // namespace

LeagueStages legendaryStages() {
  // LeagueTable::stage() reads entry fase - 1, so the calls must stay in stage order: stage 10 is
  // entry 9.
  return {stage1(), stage2(), stage3(), stage4(), stage5(),
          stage6(), stage7(), stage8(), stage9(), stage10()};
}

}  // namespace leagues
