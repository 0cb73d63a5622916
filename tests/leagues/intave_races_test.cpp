// Every Intermediate and Average stage raced headless, seeds 1 to 10, by a
// player who pages the tutorial away with Enter, bets on RED and starts: the
// race ends with every racer out, the bet is judged on the winning place, and
// the way out writes what a won or a lost race leaves in "info.ini".
#include <gtest/gtest.h>

#include <string>

#include "frontend/leagues.h"
#include "leagues/average_table.h"
#include "leagues/intermediate_table.h"
#include "leagues/league_tables.h"
#include "tests/leagues/stage_facts.h"
#include "tests/leagues/stage_player.h"

namespace leagues::testing {
namespace {

using engine::Key;

constexpr int kSeeds = 10;
constexpr long kCap = 30L * 400;  // the slowest races end well within this
constexpr double kRank = 500;

const LeagueTable& tableOf(int league) {
  return league == kIntermediateLeague ? (*leagueTable(kIntermediateLeague))
                                       : (*leagueTable(kAverageLeague));
}

int globalStage(StageOf s) {
  return s.stage + 10 * (s.league - 1);
}

// The stage entered from the selection screen, on the player's frontier, with
// its tutorial still unread.
std::map<std::string, double> frontierIni(StageOf s) {
  return {{"msgs", 0}, {"currentFase", globalStage(s)}, {"rank", kRank}};
}

StagePlan planOf(StageOf s) {
  const StageTable& t = *tableOf(s.league).stage(s.stage);
  StagePlan p;
  p.pages = t.popUp ? t.popUp->pageCount() : 0;
  p.racers = stageMaze(s.league, s.stage).racers;
  p.level = t.rules.complex;
  return p;
}

// The plan's script, and one key after the race has ended.
std::vector<app::ScriptEvent> scriptOf(const StagePlan& plan, long keyFrame = 0,
                                       Key key = Key::Enter) {
  std::vector<app::ScriptEvent> events = playStage(plan).events;
  if (keyFrame) events.push_back(app::ScriptEvent::keyPress(keyFrame, key));
  return events;
}

std::string nameOf(StageOf s) {
  char name[16];
  std::snprintf(name, sizeof name, "%s_%02d", s.league == 2 ? "Int" : "Ave", s.stage);
  return name;
}

struct StageSeed {
  StageOf stage;
  std::uint64_t seed;
};

class IntAveRace : public ::testing::TestWithParam<StageSeed> {};

TEST_P(IntAveRace, EveryRacerGetsOutTheBetIsJudgedAndTheWayOutIsWritten) {
  const auto [s, seed] = GetParam();
  const frontend::League& league = frontend::league(s.league);
  const StagePlan plan = planOf(s);
  RaceEnd end;
  {
    LeagueWorld w(s, frontierIni(s), scriptOf(plan), seed);
    end = raceToTheEnd(w, kCap);
    EXPECT_EQ(w.get("obj_Chegada", "manChoice"), 1);
  }
  ASSERT_TRUE(end.ended) << "still running";
  EXPECT_EQ(static_cast<int>(end.places.size()), plan.racers);
  for (std::size_t k = 0; k < end.places.size(); ++k)
    EXPECT_GT(end.places[k], 0) << "racer " << k + 1 << " never got out";
  EXPECT_EQ(end.won, end.winner == 1) << "RED, bet on, decides the bet";

  // The same run again, leaving by the key the result calls for.
  LeagueWorld w(s, frontierIni(s),
                scriptOf(plan, end.frames + 1, end.won ? Key::Enter : Key::Space), seed);
  w.frames(static_cast<int>(end.frames) + 1);
  if (end.won) {
    EXPECT_EQ(w.rt().roomName(), "room_SelectFases");
    EXPECT_EQ(w.file("currentFase"), globalStage(s) + 1) << "the next stage unlocks";
    EXPECT_EQ(w.file("rank"), kRank) << "a win never changes the score";
    EXPECT_EQ(w.file("msgs"), 0);
    EXPECT_EQ(w.file("gamb"), 2);
    for (const char* counter : {"contador", "quant", "numb"}) EXPECT_EQ(w.file(counter), 1);
    if (s.stage < kStages) {
      EXPECT_EQ(w.file(std::string(league.counter)), s.stage + 1);
    } else {
      EXPECT_EQ(w.file("choice"), s.league + 1);
      EXPECT_EQ(w.file(std::string(frontend::league(s.league + 1).counter)), 1);
    }
  } else {
    const int penalty = s.league == kIntermediateLeague ? 90 : 80;
    EXPECT_EQ(w.roomBuilds(), 2) << "Space builds the room again";
    EXPECT_EQ(w.file("rank"), kRank - penalty) << "a lost frontier costs points";
    EXPECT_EQ(w.file("currentFase"), globalStage(s));
    EXPECT_EQ(w.file("msgs"), plan.pages > 0 ? 1 : 0) << "Space leaves the flag";
    EXPECT_EQ(w.file("contador"), 1 + w.rt().count(w.rt().kindId("obj_Blitz")))
        << "officers numbered from 1";
    EXPECT_EQ(w.file("quant"), 1 + w.rt().count(w.rt().kindId("obj_Mix")))
        << "boxes numbered from 1";
  }
}

std::vector<StageSeed> intAndAveRaces() {
  std::vector<StageSeed> out;
  for (int league : {kIntermediateLeague, kAverageLeague})
    for (int stage = 1; stage <= kStages; ++stage)
      for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) out.push_back({{league, stage}, seed});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Stages, IntAveRace, ::testing::ValuesIn(intAndAveRaces()),
                         [](const auto& info) {
                           return nameOf(info.param.stage) + "_Seed" +
                                  std::to_string(info.param.seed);
                         });

// A won Intermediate stage 10 goes on, through the selection screen's
// continuation, to the Average league's first stage.
TEST(IntAveContinuation, WinningIntermediateTenEntersAverageOne) {
  const StageOf s{kIntermediateLeague, 10};
  StagePlan plan = planOf(s);
  RaceEnd probe;
  {
    LeagueWorld w(s, frontierIni(s), scriptOf(plan), 3);
    probe = raceToTheEnd(w, kCap);
  }
  ASSERT_TRUE(probe.ended);
  plan.colour = probe.winner;
  LeagueWorld w(s, frontierIni(s), scriptOf(plan, probe.frames + 1), 3);
  w.frames(static_cast<int>(probe.frames));
  ASSERT_EQ(w.get("obj_Chegada", "vitoria"), 1) << "the same run, bet on its winner";
  w.frames(1);
  EXPECT_EQ(w.rt().roomName(), "room_SelectFases");
  EXPECT_EQ(w.file("choice"), kAverageLeague);
  EXPECT_EQ(w.file("fase_average"), 1);
  EXPECT_EQ(w.file("gamb"), 2);
  w.frames(1);
  EXPECT_EQ(w.rt().roomName(), "room_Ave_01");
  EXPECT_EQ(w.file("gamb"), 1);
  EXPECT_EQ(w.file("fase"), 1);
  w.frames(1);
  EXPECT_EQ(w.league().fase, 1);
  EXPECT_EQ(w.get("obj_Chegada", "choice"), kAverageLeague);
}

}  // namespace
}  // namespace leagues::testing
