// What the Advanced and Extreme league objects write while their stage rooms
// are built, read back from the rooms run headless: the race rules, the
// respawn point and marker on every crossing, the elbow rows on every elbow,
// the teleport heading on every entrance, and the learning thresholds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/colours.h"
#include "common/learning.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "leagues/advanced_table.h"
#include "leagues/extreme_table.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"
#include "tests/support/field_of.h"

namespace leagues::testing {
namespace {

constexpr const char* kChegada = "obj_Chegada";

struct Row {
  int caso;
  bool mais;
};
struct Settings {
  const char* name;
  int league, stage;
  int complex, vencedor, decide, pool;
  std::vector<Row> elbows;
  int teleport;
};
void PrintTo(const Settings& s, std::ostream* os) {
  *os << s.name;
}

const std::vector<Settings> kSettings{
    {"Adv_01", 6, 1, 4, 1, 1, 15, {{2, true}}, 1},
    {"Adv_02", 6, 2, 4, 1, 0, 0, {}, 2},
    {"Adv_03", 6, 3, 4, 1, 0, 0, {{4, true}, {2, false}}, 4},
    {"Adv_04", 6, 4, 4, 1, 1, 25, {{2, false}, {4, true}}, 2},
    {"Adv_05", 6, 5, 4, 8, 1, 35, {{2, false}, {4, true}}, 2},
    {"Adv_06", 6, 6, 4, 1, 0, 0, {{3, true}}, 4},
    {"Adv_07", 6, 7, 5, 1, 0, 0, {{4, true}}, 3},
    {"Adv_08", 6, 8, 5, 1, 0, 0, {{2, true}}, 4},
    {"Adv_09", 6, 9, 5, 1, 1, 25, {{2, true}}, 4},
    {"Adv_10", 6, 10, 5, 1, 1, 20, {{3, false}}, 4},
    {"Ext_01", 7, 1, 5, 1, 0, 0, {{2, false}}, 2},
    {"Ext_02", 7, 2, 5, 1, 1, 15, {{2, false}}, 4},
    {"Ext_03", 7, 3, 5, 1, 0, 0, {{4, false}, {4, true}}, 1},
    {"Ext_04", 7, 4, 5, 1, 1, 25, {{1, true}}, 3},
    {"Ext_05", 7, 5, 5, 8, 1, 35, {{1, true}}, 3},
    {"Ext_06", 7, 6, 5, 1, 0, 0, {{4, true}, {4, false}}, 4},
    {"Ext_07", 7, 7, 5, 1, 0, 0, {{3, false}, {3, false}, {3, false}}, 4},
    {"Ext_08", 7, 8, 5, 1, 1, 20, {{3, true}, {4, false}}, 1},
    {"Ext_09", 7, 9, 5, 1, 1, 22, {}, 2},
    {"Ext_10", 7, 10, 5, 8, 1, 40, {}, 2},
};

// Reads a field on every instance of a kind.
std::vector<double> onEvery(LeagueWorld& w, const std::string& kind, const std::string& field,
                            int index = -1) {
  std::vector<double> out;
  for (engine::Instance* i : w.rt().ofKind(w.rt().kindId(kind)))
    out.push_back(testsupport::fieldOf(*i, field, index));
  return out;
}

void expectAll(const std::vector<double>& values, double expected, const std::string& what) {
  ASSERT_FALSE(values.empty()) << "no instance holds " << what;
  for (double v : values) EXPECT_EQ(v, expected) << what;
}

class AdvExtSettings : public ::testing::TestWithParam<Settings> {};

TEST_P(AdvExtSettings, TheRoomHoldsWhatTheStageWrites) {
  const Settings& s = GetParam();
  const mazes::Maze maze = stageMaze(s.league, s.stage);
  LeagueWorld w(StageOf{s.league, s.stage}, {{"msgs", 1}});
  w.frames(1);
  EXPECT_EQ(w.get(kChegada, "choice"), s.league);
  EXPECT_EQ(w.get(kChegada, "complex"), s.complex);
  EXPECT_EQ(w.get(kChegada, "dir"), maze.startHeading);
  EXPECT_EQ(w.get(kChegada, "vencedor"), s.vencedor);
  EXPECT_EQ(w.get(kChegada, "decide"), s.decide);
  EXPECT_EQ(w.get(kChegada, "decidePoints"), s.pool);

  // Every stage of these leagues has a road crossing and the maze's respawn
  // point, its marker 6 pixels up and left unless the maze places it.
  ASSERT_TRUE(maze.respawnPoint);
  const auto [x, y] = *maze.respawnPoint;
  const auto [markerX, markerY] = maze.respawnMarker.value_or(std::pair{x - 6, y - 6});
  expectAll(onEvery(w, "obj_Pista", "x_reborn"), x, "x_reborn");
  expectAll(onEvery(w, "obj_Pista", "y_reborn"), y, "y_reborn");
  expectAll(onEvery(w, "obj_Pista", "pos_reborn"), maze.respawnHeading, "pos_reborn");
  expectAll(onEvery(w, "obj_Pista", "x_H"), markerX, "x_H");
  expectAll(onEvery(w, "obj_Pista", "y_H"), markerY, "y_H");
  expectAll(onEvery(w, "obj_A", "pos_teleport"), s.teleport, "pos_teleport");

  // Every elbow holds every row, its way in the maze's; only one of mais and
  // menos is set in each.
  const std::vector<int> ways = elbowWaysIn(maze);
  ASSERT_EQ(w.rt().count(w.rt().kindId("obj_Cannon")), static_cast<int>(s.elbows.size()));
  ASSERT_EQ(ways.size(), s.elbows.size());
  for (std::size_t k = 1; k <= s.elbows.size(); ++k) {
    const Row& r = s.elbows[k - 1];
    const std::string row = " row " + std::to_string(k);
    const int index = static_cast<int>(k);
    expectAll(onEvery(w, "obj_Cannon", "mode", index), ways[k - 1], "mode" + row);
    expectAll(onEvery(w, "obj_Cannon", "caso", index), r.caso, "caso" + row);
    expectAll(onEvery(w, "obj_Cannon", "mais", index), r.mais ? 1 : 0, "mais" + row);
    expectAll(onEvery(w, "obj_Cannon", "menos", index), r.mais ? 0 : 1, "menos" + row);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, AdvExtSettings, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit pass: each threshold follows the intelligence drawn; stages that
// draw no intelligence leave every threshold at 0.
TEST(AdvExtLimitPass, ThresholdsFollowIntelligenceWhereItIsDrawn) {
  for (const Settings& s : kSettings) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      LeagueWorld w(StageOf{s.league, s.stage}, {{"msgs", 1}}, {}, seed);
      for (const common::Colour& k : common::kColours) {
        const std::string racer(k.object);
        const int intelligence = static_cast<int>(w.get(racer, "manInt"));
        if (s.complex == 4) {
          EXPECT_EQ(intelligence, 0) << s.name << " " << k.word;
          EXPECT_EQ(w.get(racer, "limit"), 0) << s.name << " " << k.word;
        } else {
          ASSERT_GE(intelligence, 1) << s.name;
          ASSERT_LE(intelligence, 5) << s.name;
          EXPECT_EQ(w.get(racer, "limit"), common::learningLimit(intelligence))
              << s.name << " " << k.word;
        }
      }
    }
  }
}

// An Extreme stage never opens a pop-up, whatever the tutorial flag says, and
// its league object holds no pager fields; Advanced 7 opens its four pages.
TEST(AdvExtPopUps, ExtremeNeverOpensOneAndAdvancedSevenOpensFourPages) {
  for (int stage = 1; stage <= kStages; ++stage) {
    LeagueWorld w(StageOf{kExtremeLeague, stage}, {{"msgs", 0}});
    w.frames(2);
    EXPECT_EQ(w.league().popUpState().post, 0) << stage;
    EXPECT_EQ(w.get("obj_Ext", "post"), 0);
    EXPECT_FALSE(engine::readNumber(*w.rt().first("obj_Ext"), "limite").has_value());
    EXPECT_EQ(w.get(kChegada, "post"), 0);
  }
  for (int stage = 1; stage <= kStages; ++stage) {
    LeagueWorld w(StageOf{kAdvancedLeague, stage}, {{"msgs", 0}});
    EXPECT_EQ(w.league().popUpState().post, stage == 7 ? 1 : 0) << stage;
    EXPECT_EQ(w.league().popUpState().limite, stage == 7 ? 4 : 0) << stage;
  }
}

// A stage number outside 1 to 10 draws nothing, writes no rule or device and
// paints no picture.
TEST(AdvExtFrame, AStageOutsideTheLeagueSetsNothingAndDrawsNoPicture) {
  for (int league : {kAdvancedLeague, kExtremeLeague}) {
    for (int fase : {0, 11, -3}) {
      LeagueWorld w(StageOf{league, fase}, {{"msgs", 0}});
      w.frames(1);
      EXPECT_EQ(w.get(kChegada, "choice"), league);
      EXPECT_EQ(w.get(kChegada, "complex"), 1);
      EXPECT_EQ(w.get(kChegada, "dir"), stageMaze(league, 1).startHeading)
          << "the maze's start heading stands";
      EXPECT_EQ(w.get(kChegada, "decidePoints"), 0);
      EXPECT_EQ(w.get("obj_BolaVermelha", "manSpeed"), 0);
      EXPECT_EQ(w.get("obj_A", "pos_teleport"), 0);
      EXPECT_EQ(engine::KindFields(w.rt(), "obj_Cannon").getAt("caso", 1), 0);
      EXPECT_NE(engine::KindFields(w.rt(), "obj_Cannon").getAt("mode", 1), 0)
          << "the maze's way in stands";
      EXPECT_EQ(w.league().popUpState().post, 0);
      for (const engine::DrawCall& c : w.game().lastDraws())
        EXPECT_EQ(c.sprite.find("_Lab_"), std::string::npos) << c.sprite;
    }
  }
}

}  // namespace
}  // namespace leagues::testing
