// Every Semiprofessional and Professional stage room as the selection screen
// enters it: what its league object wrote on the race controller and on every
// device, the exits its elbow hands to racers arriving one after another, and
// its pop-up's pages and tutorial flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/colours.h"
#include "devices/elbow_rules.h"
#include "engine/named_fields.h"
#include "leagues/professional_table.h"
#include "leagues/semiprofessional_table.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"

namespace leagues::testing {
namespace {

struct StageCase {
  const char* name;
  StageOf stage;
  // The racer count, start heading and respawn point are the maze's
  // (stageMaze); the marker stands 6 up and 6 left of the point.
  int vencedor, pool;
  int caso;  // elbow 1, whose way in is the maze's; 0: the stage has none
  bool mais;
  std::vector<int> exits;  // handed to the first racers to arrive, one a frame
  int teleport;            // exit heading, 0: none written
  int pages;               // 0: no pop-up
};
// The side racers come into the stage's elbow by, the maze's; 0: no elbow.
int wayIn(const StageCase& c) {
  const std::vector<int> ways = elbowWaysIn(stageMaze(c.stage.league, c.stage.stage));
  return ways.empty() ? 0 : ways[0];
}

void PrintTo(const StageCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr int kSemi = kSemiprofessionalLeague, kPro = kProfessionalLeague;

StageCase semi(const char* name, int stage, int vencedor, int pool, int pages) {
  return {name, {kSemi, stage}, vencedor, pool, 0, false, {}, 0, pages};
}

const std::vector<StageCase> kCases{
    semi("Semi_01", 1, 1, 0, 1),
    semi("Semi_02", 2, 1, 0, 0),
    semi("Semi_03", 3, 8, 0, 0),
    semi("Semi_04", 4, 1, 20, 2),
    semi("Semi_05", 5, 1, 0, 0),
    semi("Semi_06", 6, 1, 0, 0),
    semi("Semi_07", 7, 8, 35, 2),
    semi("Semi_08", 8, 1, 0, 0),
    semi("Semi_09", 9, 1, 0, 0),
    semi("Semi_10", 10, 1, 0, 0),
    {"Pro_01", {kPro, 1}, 1, 0, 2, false, {2, 4, 3, 2}, 0, 4},
    {"Pro_02", {kPro, 2}, 1, 0, 2, false, {2, 4, 3, 2}, 0, 0},
    {"Pro_03", {kPro, 3}, 8, 0, 4, true, {4, 2, 3, 4}, 0, 0},
    {"Pro_04", {kPro, 4}, 1, 0, 4, true, {4, 2, 3, 4}, 0, 0},
    {"Pro_05", {kPro, 5}, 1, 0, 1, true, {1, 3, 4, 1}, 0, 0},
    {"Pro_06", {kPro, 6}, 1, 0, 1, false, {1, 4, 3, 1}, 0, 0},
    {"Pro_07", {kPro, 7}, 1, 15, 1, false, {1, 4, 3, 1}, 0, 0},
    {"Pro_08", {kPro, 8}, 1, 0, 2, false, {2, 4, 3, 2}, 0, 1},
    {"Pro_09", {kPro, 9}, 8, 0, 2, false, {2, 4, 3, 2}, 0, 0},
    {"Pro_10", {kPro, 10}, 1, 15, 3, false, {3, 2, 4, 3}, 4, 2},
};

class UpperStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(UpperStage, RulesRacersAndPoolAreTheStages) {
  const StageCase& c = GetParam();
  const mazes::Maze maze = stageMaze(c.stage.league, c.stage.stage);
  LeagueWorld w(c.stage, {{"msgs", 1}, {"choice", 2}});
  EXPECT_EQ(w.get("obj_Chegada", "choice"), c.stage.league) << "whatever league the file named";
  EXPECT_EQ(w.get("obj_Chegada", "complex"), 4);
  EXPECT_EQ(w.get("obj_Chegada", "dir"), maze.startHeading);
  EXPECT_EQ(w.get("obj_Chegada", "vencedor"), c.vencedor);
  EXPECT_EQ(w.get("obj_Chegada", "decide"), c.pool > 0 ? 1 : 0);
  EXPECT_EQ(w.get("obj_Chegada", "decidePoints"), c.pool);
  EXPECT_EQ(w.get("obj_Chegada", "cont"), maze.racers);
  EXPECT_EQ(w.league().kindName(), c.stage.league == kSemi ? "obj_Semi" : "obj_Pro");
  for (int k = 1; k <= maze.racers; ++k) {
    const std::string racer(common::colour(k).object);
    EXPECT_GE(w.get(racer, "manSpeed"), 3) << racer;
    EXPECT_GE(w.get(racer, "manFoco"), 1) << racer;
    EXPECT_GE(w.get(racer, "manCaut"), 1) << racer;
    EXPECT_EQ(w.get(racer, "manInt"), 0) << racer << ": intelligence stays out";
    EXPECT_EQ(w.get(racer, "limit"), 0) << racer;
  }
}

TEST_P(UpperStage, EveryDeviceHoldsTheStagesSettings) {
  const StageCase& c = GetParam();
  const mazes::Maze maze = stageMaze(c.stage.league, c.stage.stage);
  LeagueWorld w(c.stage, {{"msgs", 1}});
  const std::vector<engine::Instance*> crossings = all(w.rt(), "obj_Pista");
  ASSERT_FALSE(crossings.empty()) << "every stage has a road crossing";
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
  ASSERT_EQ(elbows.size(), c.caso == 0 ? 0u : 1u);
  for (engine::Instance* e : elbows) {
    EXPECT_EQ(field(e, "mode", 1), wayIn(c));
    EXPECT_EQ(field(e, "caso", 1), c.caso);
    EXPECT_EQ(field(e, "mais", 1), c.mais ? 1 : 0);
    EXPECT_EQ(field(e, "menos", 1), c.mais ? 0 : 1);
    EXPECT_EQ(field(e, "mode", 2), 0) << "no row but row 1";
  }
  const std::vector<engine::Instance*> entrances = all(w.rt(), "obj_A");
  EXPECT_EQ(entrances.empty(), c.teleport == 0) << "teleport squares only where a heading is";
  for (engine::Instance* a : entrances) EXPECT_EQ(field(a, "pos_teleport"), c.teleport);
}

// Racers reach the room's own elbow one frame after another, coming in
// through its way in, and leave by the exits in turn.
class UpperStageElbow : public ::testing::TestWithParam<StageCase> {};

TEST_P(UpperStageElbow, HandsOutItsExitsInOrderOfArrival) {
  const StageCase& c = GetParam();
  LeagueWorld w(c.stage, {{"msgs", 1}});
  w.frames(1);
  engine::Instance* elbow = all(w.rt(), "obj_Cannon").at(0);
  const std::vector<engine::Instance*> red = all(w.rt(), "obj_BolaVermelha");
  engine::Instance& racer = *red.at(0);
  const engine::KindFields fields(w.rt(), "obj_BolaVermelha");
  for (std::size_t n = 0; n < c.exits.size(); ++n) {
    racer.setPosition(elbow->x, elbow->y);
    fields.set("manColision", 0);
    fields.set("test", 0);
    fields.set("pos", devices::oppositeSide(wayIn(c)));
    w.frames(1);
    EXPECT_EQ(w.get("obj_BolaVermelha", "pos"), c.exits[n]) << "racer " << n + 1;
    EXPECT_NE(w.get("obj_BolaVermelha", "pos"), wayIn(c)) << "the way in is never an exit";
  }
}

// Page 1 at once while the flag is clear; the flag is saved as the last page
// shows, by a press or Enter alike, and the next turn closes the pop-up.
TEST_P(UpperStage, PopUpSavesTheFlagAtItsLastPage) {
  const StageCase& c = GetParam();
  LeagueWorld set(c.stage, {{"msgs", 1}});
  EXPECT_EQ(set.league().popUpState().post, 0);
  EXPECT_EQ(set.league().popUpState().limite, c.pages);
  EXPECT_EQ(set.league().text, "");
  if (c.pages == 0) return;

  std::vector<app::ScriptEvent> turns;
  for (int t = 0; t < c.pages; ++t) {
    const long frame = 3 + 3 * t;
    if (t % 2 == 0) {
      turns.push_back(app::ScriptEvent::keyPress(frame, engine::Key::Enter));
    } else {
      turns.push_back(app::ScriptEvent::press(frame, kEmptyScreen.x, kEmptyScreen.y));
      turns.push_back(app::ScriptEvent::release(frame + 1));
    }
  }
  LeagueWorld clear(c.stage, {{"msgs", 0}}, turns);
  const PopUpState& p = clear.league().popUpState();
  EXPECT_EQ(p.post, 1);
  EXPECT_EQ(p.message, 1);
  EXPECT_FALSE(clear.league().text.empty());
  EXPECT_EQ(clear.file("msgs"), c.pages == 1 ? 1 : 0) << "a one-page pop-up is read at once";
  for (int page = 2; page <= c.pages; ++page) {
    clear.frames(3);
    EXPECT_EQ(p.message, page);
    EXPECT_EQ(clear.file("msgs"), page == c.pages ? 1 : 0) << "page " << page;
    EXPECT_EQ(clear.get("obj_Chegada", "msgs"), page == c.pages ? 1 : 0) << "page " << page;
  }
  clear.frames(3);
  EXPECT_EQ(p.post, 0) << "the turn after the last page closes it";
  EXPECT_EQ(clear.file("msgs"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, UpperStage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<StageCase> stagesWithAnElbow() {
  std::vector<StageCase> out;
  for (const StageCase& c : kCases)
    if (c.caso != 0) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Stages, UpperStageElbow, ::testing::ValuesIn(stagesWithAnElbow()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leagues::testing
