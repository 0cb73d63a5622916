// What the Intermediate and Average draws show beyond their tables' ranges:
// the derived focus, and racers that draw for themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/colours.h"
#include "leagues/average_table.h"
#include "leagues/draw_steps.h"
#include "leagues/intermediate_table.h"
#include "leagues/league_tables.h"
#include "tests/leagues/random_dice.h"

namespace leagues {
namespace {

using A = Attribute;
using testing::drawWithSeed;

constexpr int kSeeds = 400;

const LeagueTable& inter = (*leagueTable(kIntermediateLeague));
const LeagueTable& ave = (*leagueTable(kAverageLeague));

// Intermediate stage 1 at speeds 4 and 6: focus is what twelve leaves after
// the speed and the luck, never a draw of its own.
TEST(IntermediateDraws, StageOneFocusAtSpeedsFourAndSixIsTwelveLessSpeedAndLuck) {
  std::set<std::pair<int, int>> pairs;  // (speed, luck) met
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const RacerDraw& r : drawWithSeed(inter, 1, seed)) {
      const int speed = r.get(A::Speed), luck = r.get(A::Luck);
      if (speed != 4 && speed != 6) continue;
      EXPECT_EQ(r.get(A::Focus), 12 - speed - luck) << "speed " << speed << " luck " << luck;
      pairs.insert({speed, luck});
    }
  }
  // Speed 4 with luck 1 or 4 gives focus 7 or 4; speed 6, 5 or 2.
  for (auto p : {std::pair{4, 1}, {4, 4}, {6, 1}, {6, 4}}) EXPECT_TRUE(pairs.count(p));
}

// Each racer draws for itself: the racers of one stage do not all share one
// draw.
TEST(IntermediateAndAverageDraws, RacersOfAStageDrawIndependently) {
  for (const LeagueTable* league : {&inter, &ave}) {
    int mixed = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const std::vector<RacerDraw> r = drawWithSeed(*league, 1, seed);
      for (const RacerDraw& other : r)
        if (other.get(A::Speed) != r[0].get(A::Speed)) {
          ++mixed;
          break;
        }
    }
    EXPECT_GT(mixed, 10) << "league " << league->number;
  }
}

}  // namespace
}  // namespace leagues
