// Every Legendary stage room as the selection screen enters it: what its
// league object wrote on the race controller, the racers and every device,
// and the exits its elbows hand out in order of arrival.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/colours.h"
#include "devices/elbow_rules.h"
#include "engine/named_fields.h"
#include "leagues/legendary_table.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"

namespace leagues::testing {
namespace {

// An elbow's row as the table writes it; its way in is the maze's.
struct Elbow {
  int caso;
  // Direction of the turn through headings 1 to 4, wrapping at the ends: true counts up, false
  // counts down, and the way in is passed over. Leg_01's first row starts at 3 and counts down: 2
  // is the way in and is skipped, so the exits run 3, 1, 4, 3, 1.
  bool mais;
  // Starts with caso itself. Three headings are open to an elbow, so a list of four or more also
  // shows the cycle beginning again.
  std::vector<int> exits;  // handed out to the first racers, in order of arrival
};
struct StageCase {
  const char* name;
  int stage;
  // The start heading and respawn point are the maze's (stageMaze); the
  // marker stands 6 up and 6 left of the point.
  int vencedor, pool;
  // Order matters: row k is matched with the k-th way in of the maze and the k-th obj_Cannon in
  // creation order.
  std::vector<Elbow> elbows;
  int teleport;  // exit heading, 0: none written
  int pages;     // 0: no pop-up
};
// GoogleTest finds this overload by its name and prints the stage's name in messages instead of
// the struct's raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) {
  *os << c.name;
}

// The expected values are spelt out here and not read from the league's table, so a change to that
// table fails these tests until the row here is changed as well.
const std::vector<StageCase> kStages{
    {"Leg_01", 1, 1, 25, {{3, false, {3, 1, 4, 3, 1}}, {1, true, {1, 3, 4, 1}}}, 1, 0},
    {"Leg_02", 2, 1, 20, {}, 1, 0},
    {"Leg_03", 3, 8, 43, {{2, false, {2, 1, 4, 2}}}, 2, 4},
    {"Leg_04", 4, 1, 30, {{2, true, {2, 3, 4, 2}}, {4, true, {4, 2, 3, 4}}}, 1, 0},
    {"Leg_05", 5, 1, 25, {{4, true, {4, 1, 2, 4}}}, 4, 0},
    {"Leg_06", 6, 1, 25, {{3, true, {3, 4, 2, 3}}}, 2, 0},
    {"Leg_07", 7, 8, 25, {{1, false, {1, 4, 2, 1}}, {2, false, {2, 1, 4, 2}}}, 0, 2},
    {"Leg_08", 8, 1, 30, {{4, true, {4, 1, 2, 4}}, {4, false, {4, 3, 2, 4}}}, 3, 4},
    {"Leg_09",
     9,
     1,
     27,
     {{3, true, {3, 4, 1, 3}}, {1, false, {1, 4, 3, 1}}, {4, true, {4, 1, 3, 4}}},
     4,
     0},
    {"Leg_10",
     10,
     1,
     25,
     {{4, true, {4, 2, 3, 4}},
      {2, false, {2, 4, 3, 2}},
      {2, false, {2, 4, 3, 2}},
      {4, true, {4, 2, 3, 4}}},
     3,
     8},
};

class LegendaryStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(LegendaryStage, RulesAndPoolAreTheStagesAndNoThresholdIsSetBeforeTheStart) {
  const StageCase& c = GetParam();
  // The file names league 3 while the room is league 8's, so the 8 expected below cannot be the
  // file's value carried over. With "msgs" at 1 the pop-up stays shut.
  LeagueWorld w(StageOf{kLegendaryLeague, c.stage}, {{"msgs", 1}, {"choice", 3}});
  EXPECT_EQ(w.get("obj_Chegada", "choice"), 8) << "whatever league the file named";
  EXPECT_EQ(w.get("obj_Chegada", "complex"), 5);
  EXPECT_EQ(w.get("obj_Chegada", "dir"), stageMaze(kLegendaryLeague, c.stage).startHeading);
  EXPECT_EQ(w.get("obj_Chegada", "vencedor"), c.vencedor);
  EXPECT_EQ(w.get("obj_Chegada", "decide"), 1);
  EXPECT_EQ(w.get("obj_Chegada", "decidePoints"), c.pool);
  EXPECT_EQ(w.league().kindName(), "obj_Leg");
  // Nobody presses start in these frames, so each limit must still be 0, while a manInt of at
  // least 1 shows that the racers already hold their intelligence.
  w.frames(30);
  for (const common::Colour& colour : common::kColours) {
    EXPECT_EQ(w.get(std::string(colour.object), "limit"), 0) << colour.word;
    EXPECT_GE(w.get(std::string(colour.object), "manInt"), 1) << colour.word;
  }
}

TEST_P(LegendaryStage, EveryDeviceHoldsTheStagesSettings) {
  const StageCase& c = GetParam();
  const mazes::Maze maze = stageMaze(kLegendaryLeague, c.stage);
  LeagueWorld w(StageOf{kLegendaryLeague, c.stage}, {{"msgs", 1}});
  const std::vector<engine::Instance*> crossings = all(w.rt(), "obj_Pista");
  ASSERT_FALSE(crossings.empty()) << "every stage has a road crossing";
  // The point is optional, and ASSERT leaves the test here before the dereference below if the
  // maze has none.
  ASSERT_TRUE(maze.respawnPoint);
  const auto [x, y] = *maze.respawnPoint;
  for (engine::Instance* p : crossings) {
    EXPECT_EQ(field(p, "x_reborn"), x);
    EXPECT_EQ(field(p, "y_reborn"), y);
    EXPECT_EQ(field(p, "pos_reborn"), maze.respawnHeading);
    EXPECT_EQ(field(p, "x_H"), x - 6);
    EXPECT_EQ(field(p, "y_H"), y - 6);
  }
  const std::vector<engine::Instance*> elbows = all(w.rt(), "obj_Cannon");
  ASSERT_EQ(elbows.size(), c.elbows.size()) << "one elbow for each row the stage writes";
  const std::vector<int> ways = elbowWaysIn(maze);
  ASSERT_EQ(ways.size(), c.elbows.size());
  // Each elbow carries all the rows of the stage and not just its own, so each one is checked
  // against the whole list. The instance arrays count from 1 and the vectors from 0, hence k and k
  // - 1.
  for (engine::Instance* e : elbows) {
    for (std::size_t k = 1; k <= c.elbows.size(); ++k) {
      const Elbow& row = c.elbows[k - 1];
      const int idx = static_cast<int>(k);
      EXPECT_EQ(field(e, "mode", idx), ways[k - 1]) << "row " << k;
      EXPECT_EQ(field(e, "caso", idx), row.caso) << "row " << k;
      EXPECT_EQ(field(e, "mais", idx), row.mais ? 1 : 0) << "row " << k;
      EXPECT_EQ(field(e, "menos", idx), row.mais ? 0 : 1) << "row " << k;
    }
  }
  const std::vector<engine::Instance*> entrances = all(w.rt(), "obj_A");
  // Leg_07 is the one row with 0 here, and its room must then hold no obj_A at all.
  if (c.teleport == 0) {
    EXPECT_TRUE(entrances.empty()) << "no entrance where the stage writes no heading";
  } else {
    ASSERT_FALSE(entrances.empty());
    for (engine::Instance* a : entrances) EXPECT_EQ(field(a, "pos_teleport"), c.teleport);
  }
}

// Racers reach each elbow of the room one frame after another, coming in
// through its way in, and leave by its exits in turn.
TEST_P(LegendaryStage, ElbowsHandOutTheirExitsInOrderOfArrival) {
  const StageCase& c = GetParam();
  LeagueWorld w(StageOf{kLegendaryLeague, c.stage}, {{"msgs", 1}});
  w.frames(1);
  const std::vector<engine::Instance*> elbows = all(w.rt(), "obj_Cannon");
  ASSERT_EQ(elbows.size(), c.elbows.size());
  const std::vector<int> ways = elbowWaysIn(stageMaze(kLegendaryLeague, c.stage));
  ASSERT_EQ(ways.size(), elbows.size());
  // RED plays every arrival in turn. The world is kept throughout the loops, so an elbow's exit n
  // is right only after the n passes before it; a fresh world for each pass would see the first
  // exit again and again.
  engine::Instance& racer = *all(w.rt(), "obj_BolaVermelha").at(0);
  const engine::KindFields red(w.rt(), "obj_BolaVermelha");
  for (std::size_t k = 0; k < elbows.size(); ++k) {
    const Elbow& e = c.elbows[k];
    for (std::size_t n = 0; n < e.exits.size(); ++n) {
      // Everything is set before the frame runs, because the elbow acts during it. A racer that
      // comes in through side ways[k] is heading for the opposite side, so that is the pos it
      // gets; the other two fields are cleared so that each pass begins alike.
      racer.setPosition(elbows[k]->x, elbows[k]->y);
      red.set("manColision", 0);
      red.set("test", 0);
      red.set("pos", devices::oppositeSide(ways[k]));
      w.frames(1);
      EXPECT_EQ(red.get("pos"), e.exits[n]) << "elbow " << k + 1 << ", racer " << n + 1;
      EXPECT_NE(red.get("pos"), ways[k]) << "the way in is never an exit";
    }
  }
}

TEST_P(LegendaryStage, PopUpOpensOnlyWithTheFlagClearAndChangesNothingElse) {
  const StageCase& c = GetParam();
  // The two worlds differ in the flag alone, so any difference between them is the pop-up's doing.
  LeagueWorld clear(StageOf{kLegendaryLeague, c.stage}, {{"msgs", 0}});
  LeagueWorld set(StageOf{kLegendaryLeague, c.stage}, {{"msgs", 1}});
  EXPECT_EQ(clear.league().popUpState().post, c.pages > 0 ? 1 : 0);
  EXPECT_EQ(clear.league().popUpState().limite, c.pages);
  EXPECT_EQ(set.league().popUpState().post, 0);
  // The page limit is written even when the flag keeps the pop-up shut; post and text are what
  // tell open from shut.
  EXPECT_EQ(set.league().popUpState().limite, c.pages);
  EXPECT_EQ(set.league().text, "");
  EXPECT_EQ(clear.league().text.empty(), c.pages == 0);
  for (const char* f : {"complex", "dir", "vencedor", "decide", "decidePoints"})
    EXPECT_EQ(clear.get("obj_Chegada", f), set.get("obj_Chegada", f)) << f;
}

INSTANTIATE_TEST_SUITE_P(Stages, LegendaryStage, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegendaryStage, AStageOutsideTheLeagueDrawsNothingAndSetsNothing) {
  // Stage 11 is played in the copy of the league's first room, so the controller and racers exist
  // to be read, but they keep complex 1 and decide 0 where a real stage has 5 and 1.
  LeagueWorld w(StageOf{kLegendaryLeague, 11}, {{"msgs", 0}});
  EXPECT_EQ(w.get("obj_Chegada", "choice"), 8);
  EXPECT_EQ(w.get("obj_Chegada", "complex"), 1);
  EXPECT_EQ(w.get("obj_Chegada", "decide"), 0);
  EXPECT_EQ(w.get("obj_BolaVermelha", "manSpeed"), 0);
  EXPECT_EQ(w.league().popUpState().post, 0);
  w.frames(1);
  // The room is stage 1's under another name, so the 01 picture is the one to look for.
  EXPECT_TRUE(w.spriteDraws("spr_Leg_Lab_01", engine::Layer::Room).empty());
}

}  // namespace
}  // namespace leagues::testing
