// The Intermediate and Average stage rooms as the league objects make them:
// race rules, respawn points on every crossing, the attributes left at their
// defaults, and the tutorial pop-ups with their pages in both languages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/colours.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "leagues/average_table.h"
#include "leagues/intermediate_table.h"
#include "leagues/league_tables.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"
#include "tests/support/field_of.h"

namespace leagues::testing {
namespace {

constexpr const char* kChegada = "obj_Chegada";

// The racer count, start heading and respawn point are the maze's
// (stageMaze); the rest is restated here.
struct StageRow {
  const char* name;
  StageOf stage;
  // `complex` is the level the attribute and crossing checks below compare against. Zero `pages`
  // marks a stage without a pop-up, which popUpStages() leaves out of the pager tests.
  int complex, vencedor, pages;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StageRow; a failing case then prints as "Int_05" instead of as raw bytes.
void PrintTo(const StageRow& r, std::ostream* os) {
  *os << r.name;
}

// Ave_09 is the one row whose `vencedor` is 8 instead of 1. The level steps up at Int_07 (2 to 3)
// and at Ave_06 (3 to 4), and the per-level checks rely on those two borders.
const StageRow kRows[] = {
    {"Int_01", {2, 1}, 2, 1, 4},  {"Int_02", {2, 2}, 2, 1, 0},  {"Int_03", {2, 3}, 2, 1, 0},
    {"Int_04", {2, 4}, 2, 1, 0},  {"Int_05", {2, 5}, 2, 1, 3},  {"Int_06", {2, 6}, 2, 1, 0},
    {"Int_07", {2, 7}, 3, 1, 5},  {"Int_08", {2, 8}, 3, 1, 0},  {"Int_09", {2, 9}, 3, 1, 0},
    {"Int_10", {2, 10}, 3, 1, 0}, {"Ave_01", {3, 1}, 3, 1, 0},  {"Ave_02", {3, 2}, 3, 1, 0},
    {"Ave_03", {3, 3}, 3, 1, 0},  {"Ave_04", {3, 4}, 3, 1, 0},  {"Ave_05", {3, 5}, 3, 1, 0},
    {"Ave_06", {3, 6}, 4, 1, 3},  {"Ave_07", {3, 7}, 4, 1, 0},  {"Ave_08", {3, 8}, 4, 1, 0},
    {"Ave_09", {3, 9}, 4, 8, 3},  {"Ave_10", {3, 10}, 4, 1, 2},
};

class IntAveStage : public ::testing::TestWithParam<StageRow> {};

// No frame is run here: every value checked is what building the room alone leaves behind, before
// any input or movement can change it.
TEST_P(IntAveStage, WritesItsRulesDevicesAndDefaults) {
  const StageRow& r = GetParam();
  const mazes::Maze maze = stageMaze(r.stage.league, r.stage.stage);
  LeagueWorld w(r.stage, {{"msgs", 1}});
  EXPECT_EQ(w.get(kChegada, "choice"), r.stage.league);
  EXPECT_EQ(w.get(kChegada, "complex"), r.complex);
  EXPECT_EQ(w.get(kChegada, "dir"), maze.startHeading);
  EXPECT_EQ(w.get(kChegada, "vencedor"), r.vencedor);
  EXPECT_EQ(w.get(kChegada, "decide"), 0) << "no points pool in these leagues";
  EXPECT_EQ(w.get(kChegada, "decidePoints"), 0);
  EXPECT_EQ(w.get(kChegada, "cont"), maze.racers);
  EXPECT_EQ(w.league().fase, r.stage.stage);
  // The page count is written even though the set flag keeps the pop-up shut, so this holds for
  // all rows, with 0 where there is no pop-up.
  EXPECT_EQ(w.league().popUpState().limite, r.pages);
  EXPECT_EQ(w.league().popUpState().post, 0) << "the flag is set: no pop-up";
  EXPECT_FALSE(w.rt().exists("obj_A")) << "no teleports in these leagues";

  // Attraction plays from level 3, caution from 4; intelligence and the
  // learning threshold never leave their defaults here.
  for (int k = 1; k <= maze.racers; ++k) {
    // Colours count from 1, so racer k of the stage is colour(k) and a stage of four uses colours
    // 1 to 4.
    const std::string racer(common::colour(k).object);
    EXPECT_GT(w.get(racer, "manSpeed"), 0) << racer;
    if (r.complex < 3) {
      EXPECT_EQ(w.get(racer, "manAtrat"), 10) << racer;
    }
    if (r.complex < 4) {
      EXPECT_EQ(w.get(racer, "manCaut"), 0) << racer;
    }
    EXPECT_EQ(w.get(racer, "manInt"), 0) << racer;
    EXPECT_EQ(w.get(racer, "limit"), 0) << racer;
  }
  // Colours past the stage's count must have no instance at all: with 4 racers, 5 to 8 are looked
  // up and each has to be null. With 8 racers the loop does not run.
  for (int k = maze.racers + 1; k <= 8; ++k)
    EXPECT_EQ(w.rt().first(std::string(common::colour(k).object)), nullptr);

  int crossings = 0;
  for (engine::Instance* i : w.rt().instances()) {
    if (i->kind().name != "obj_Pista") continue;
    ++crossings;
    // Has to come before the dereference below, since reading an empty optional is undefined;
    // ASSERT leaves the test at once.
    ASSERT_TRUE(maze.respawnPoint) << "a crossing in a stage without a respawn point";
    const auto [x, y] = *maze.respawnPoint;
    auto field = [&](const char* name) { return testsupport::fieldOf(*i, name); };
    EXPECT_EQ(field("x_reborn"), x);
    EXPECT_EQ(field("y_reborn"), y);
    EXPECT_EQ(field("pos_reborn"), maze.respawnHeading);
    // The second pair of coordinates lies 6 up and to the left of the respawn point: a point at
    // (100, 50) needs x_H 94 and y_H 44.
    EXPECT_EQ(field("x_H"), x - 6);
    EXPECT_EQ(field("y_H"), y - 6);
  }
  // The loop above passes trivially in a room without crossings, so this checks both directions: a
  // level with caution must have at least one, a lower level none.
  EXPECT_EQ(crossings > 0, r.complex >= kCautionLevel) << "crossings come with caution";
}

// The row names become test name suffixes, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Stages, IntAveStage, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Both IntAvePopUp tests need this filter: the length test dereferences the stage's pop-up without
// a null check, and the pager test expects one to be open at the start.
std::vector<StageRow> popUpStages() {
  std::vector<StageRow> out;
  for (const StageRow& r : kRows)
    if (r.pages > 0) out.push_back(r);
  return out;
}

class IntAvePopUp : public ::testing::TestWithParam<StageRow> {};

// Each turn takes two frames. With 3 pages, turn 1 shows page 2 with the flag still 0, turn 2
// shows page 3 and sets it to 1, and turn 3 closes the pop-up. With the 2 pages of Ave_10 the
// first turn already sets it.
TEST_P(IntAvePopUp, TurnsItsPagesSavesTheFlagAtTheLastAndClosesAfterIt) {
  const StageRow& r = GetParam();
  LeagueWorld w(r.stage, {{"msgs", 0}}, mixedTurns(r.pages));
  EXPECT_EQ(w.league().popUpState().post, 1);
  EXPECT_EQ(w.league().popUpState().message, 1);
  EXPECT_EQ(w.file("msgs"), 0) << "no one-page pop-up here";
  for (int turn = 1; turn <= r.pages; ++turn) {
    w.frames(2);
    const PopUpState& s = w.league().popUpState();
    if (turn < r.pages) {
      EXPECT_EQ(s.message, turn + 1);
      EXPECT_EQ(w.file("msgs"), turn + 1 == r.pages ? 1 : 0) << "turn " << turn;
      // The flag has to change in the file and on the object together, so both are read after the
      // same turn.
      EXPECT_EQ(w.get(kChegada, "msgs"), turn + 1 == r.pages ? 1 : 0) << "turn " << turn;
    } else {
      EXPECT_EQ(s.post, 0) << "closes at turn " << r.pages;
    }
  }
}

// The text of each page as written, in code points.
std::size_t length(std::string_view utf8) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each character counts once
  // at its lead byte: "é" is C3 A9, where C3 adds 1 and A9 adds 0.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

TEST_P(IntAvePopUp, EveryPageKeepsToItsLeaguesLengthInBothLanguages) {
  const StageRow& r = GetParam();
  const std::size_t limit = r.stage.league == kIntermediateLeague ? 122 : 70;
  const LeagueTable& t = r.stage.league == kIntermediateLeague ? (*leagueTable(kIntermediateLeague))
                                                               : (*leagueTable(kAverageLeague));
  const PopUp& p = *t.stage(r.stage.stage)->popUp;
  // Stops here on a wrong count, so the loop below never passes by walking too few pages.
  ASSERT_EQ(p.pageCount(), r.pages);
  for (int page = 1; page <= p.pageCount(); ++page) {
    for (auto lang : {common::Language::Portuguese, common::Language::English}) {
      const std::string_view text = p.text(page, lang, PagerPath::Press);
      EXPECT_FALSE(text.empty()) << "page " << page;
      EXPECT_LE(length(text), limit) << "page " << page << ": " << text;
      EXPECT_EQ(p.text(page, lang, PagerPath::Enter), text) << "one text for both paths";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, IntAvePopUp, ::testing::ValuesIn(popUpStages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leagues::testing
