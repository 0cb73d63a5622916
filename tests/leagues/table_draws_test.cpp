// Every stage's draws over many seeds of the game's own generator, held
// against what its league's table means: the table is read, not restated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leagues/league_tables.h"
#include "tests/leagues/random_dice.h"
#include "tests/leagues/stage_facts.h"
#include "tests/leagues/table_meaning.h"

namespace leagues::testing {
namespace {

using A = Attribute;

constexpr std::uint64_t kSeeds = 800;

class TableDraws : public ::testing::TestWithParam<common::StageId> {};

TEST_P(TableDraws, EveryRacerDrawsWhatItsTableSaysAndEveryRangeIsReached) {
  const common::StageId& c = GetParam();
  const LeagueTable& table = *leagueTable(c.league);
  TableMeaning meaning(table.stage(c.stage)->draws, stageMaze(c.league, c.stage).racers);
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed)
    meaning.check(drawWithSeed(table, c.stage, seed), "seed " + std::to_string(seed));
  for (const std::string& f : meaning.faults()) ADD_FAILURE() << f;
  for (const std::string& u : meaning.unreached()) ADD_FAILURE() << u;
}

INSTANTIATE_TEST_SUITE_P(Stages, TableDraws, ::testing::ValuesIn(everyStage()), ByStage());

// The check itself, on racers made by hand, so that it is seen to catch each
// way a draw can break its table.
class TableMeaningCatches : public ::testing::Test {
 protected:
  // Speed 3 to 4; at speed 3 luck is 1, otherwise luck 5 to 6.
  const StageDraws stage{{range(A::Speed, 3, 4), chain({when(is(A::Speed, 3), {fixed(A::Luck, 1)}),
                                                        otherwise({range(A::Luck, 5, 6)})})}};

  static RacerDraw racer(int speed, int luck) {
    RacerDraw r;
    r.put(A::Speed, speed);
    r.put(A::Luck, luck);
    return r;
  }
};

TEST_F(TableMeaningCatches, NothingInDrawsThatKeepTheTable) {
  TableMeaning m(stage, 1);
  for (const RacerDraw& r : {racer(3, 1), racer(4, 5), racer(4, 6)}) m.check({r});
  EXPECT_TRUE(m.faults().empty());
  EXPECT_TRUE(m.unreached().empty());
}

TEST_F(TableMeaningCatches, AValueOutsideItsRangeOrTier) {
  TableMeaning m(stage, 1);
  m.check({racer(5, 5)});
  m.check({racer(3, 6)});
  ASSERT_EQ(m.faults().size(), 2u);
  EXPECT_NE(m.faults()[0].find("manSpeed 5 outside"), std::string::npos) << m.faults()[0];
  EXPECT_NE(m.faults()[1].find("manLucky 6, fixed at 1"), std::string::npos) << m.faults()[1];
}

TEST_F(TableMeaningCatches, ARangeOrTierNeverReached) {
  TableMeaning m(stage, 1);
  m.check({racer(4, 5)});
  const std::vector<std::string> u = m.unreached();
  ASSERT_EQ(u.size(), 3u);  // speed 3, luck 6 and the speed-3 tier
}

TEST_F(TableMeaningCatches, AnAttributeNoStepSetsAndAWrongRacerCount) {
  TableMeaning m(stage, 1);
  RacerDraw r = racer(4, 5);
  r.put(A::Caution, 2);
  m.check({r, racer(4, 6)});
  ASSERT_EQ(m.faults().size(), 2u);
  EXPECT_NE(m.faults()[0].find("the stage draws 2 racers"), std::string::npos) << m.faults()[0];
  EXPECT_NE(m.faults()[1].find("manCaut is set by no step"), std::string::npos) << m.faults()[1];
}

TEST(TableMeaningOfRotations, RacersOfOneBuildTakeOneRotation) {
  const StageDraws stage{{rotation(A::Speed, {5, 6, 7, 8})}};
  auto at = [](int speed) {
    RacerDraw r;
    r.put(A::Speed, speed);
    return r;
  };
  TableMeaning m(stage, 4);
  m.check({at(5), at(6), at(7), at(8)});  // r = 1
  EXPECT_TRUE(m.faults().empty());
  m.check({at(5), at(5), at(7), at(8)});  // BLUE's 5 belongs to r = 4
  ASSERT_EQ(m.faults().size(), 1u);
  EXPECT_NE(m.faults()[0].find("another rotation"), std::string::npos) << m.faults()[0];
  EXPECT_EQ(m.unreached().size(), 1u) << "only two of the four rotations were seen";
}

}  // namespace
}  // namespace leagues::testing
