// Every stage of every league raced headless as a player plays it: the
// pop-up paged away, the bet on RED, the whole pool spent on it where the
// stage has one, the start. What each stage should do is read from its
// league's table and its maze, not restated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/colours.h"
#include "common/leagues.h"
#include "common/learning.h"
#include "frontend/leagues.h"
#include "leagues/average_table.h"
#include "leagues/initial_table.h"
#include "leagues/intermediate_table.h"
#include "leagues/league_tables.h"
#include "leagues/legendary_table.h"
#include "leagues/professional_table.h"
#include "leagues/semiprofessional_table.h"
#include "race/obj_chegada.h"
#include "race/sounds.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/stage_facts.h"
#include "tests/leagues/stage_player.h"

namespace leagues::testing {
namespace {

using engine::Key;

constexpr int kRed = 1;
constexpr long kFrameCap = 30L * 300;  // five minutes of race, well past the slowest

// The Initial stages race two or four racers and end soonest, so they take
// more seeds in the same time.
std::uint64_t seedsOf(int league) {
  return league == kInitialLeague ? 20 : 10;
}

const StageTable& tableOf(StageOf s) {
  return *leagueTable(s.league)->stage(s.stage);
}

StagePlan planOf(StageOf s, int colour = kRed) {
  const StageTable& t = tableOf(s);
  StagePlan p;
  p.pages = t.popUp ? t.popUp->pageCount() : 0;
  p.racers = stageMaze(s.league, s.stage).racers;
  p.level = t.rules.complex;
  p.decide = t.rules.decide == 1;
  p.colour = colour;
  // Drawing alike racers again takes the room a few frames at most.
  if (t.draws.distinct) p.firstFrame = 20;
  return p;
}

bool hasDeathSquares(const mazes::Maze& m) {
  return std::any_of(m.cells.begin(), m.cells.end(),
                     [](const auto& c) { return c && c->type == mazes::CellType::Death; });
}

struct RaceCase {
  StageOf stage;
  std::uint64_t seed;
};

std::vector<RaceCase> racesOf(const std::vector<StageOf>& stages) {
  std::vector<RaceCase> out;
  for (const StageOf& s : stages)
    for (std::uint64_t seed = 1; seed <= seedsOf(s.league); ++seed) out.push_back({s, seed});
  return out;
}

std::string caseName(const ::testing::TestParamInfo<RaceCase>& info) {
  char seed[16];
  std::snprintf(seed, sizeof seed, "_Seed%02d", static_cast<int>(info.param.seed));
  return stageName(info.param.stage) + seed;
}

class StageRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(StageRace, EveryRacerIsOutAndTheBetIsJudgedOnTheWinningPlaceTheDeathsLeft) {
  const auto [s, seed] = GetParam();
  const LeagueTable& table = *leagueTable(s.league);
  const StageRules& rules = tableOf(s).rules;
  const mazes::Maze maze = stageMaze(s.league, s.stage);
  const StagePlan plan = planOf(s);
  const StageScript script = playStage(plan);
  LeagueWorld w(s, {{"msgs", 0}}, script.events, seed);

  w.frames(static_cast<int>(script.startFrame) - 1);
  const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
  EXPECT_EQ(c.bet.manChoice, kRed) << "the bet is on RED";
  if (plan.decide) {
    EXPECT_EQ(c.editor.decidePoints, 0) << "the whole pool was spent";
    EXPECT_EQ(c.editor.confirmDecide, 1) << "and confirmed";
  }
  // Learning thresholds come from the intelligence drawn as the room is
  // built where the league sets them so, and from the intelligence held at
  // the start, the editor's for RED, where the pool buys intelligence.
  if (!table.limitPass) {
    w.rt().each<racers::ObjBola>([](racers::ObjBola& r) {
      EXPECT_EQ(r.limit, 0) << r.colour().word << " before the start";
    });
  }
  w.frames(1);
  ASSERT_EQ(c.bet.start, 1) << "the race did not start";
  EXPECT_EQ(w.league().popUpState().post, 0) << "the pop-up is away";
  const bool learns = table.limitPass || (plan.decide && plan.level == kIntelligenceLevel);
  w.rt().each<racers::ObjBola>([&](racers::ObjBola& r) {
    EXPECT_EQ(r.limit, learns ? common::learningLimit(r.manInt) : 0) << r.colour().word;
  });

  const RaceEnd end = raceToTheEnd(w, kFrameCap);
  ASSERT_TRUE(end.ended) << "still running after " << kFrameCap << " frames";
  int out = 0;
  w.rt().each<racers::ObjBola>([&](racers::ObjBola& r) {
    EXPECT_GT(r.colocacao, 0) << r.colour().word << " neither arrived nor died";
    ++out;
  });
  EXPECT_EQ(out, maze.racers);
  EXPECT_EQ(static_cast<int>(end.places.size()), maze.racers);
  if (!hasDeathSquares(maze)) {
    EXPECT_EQ(end.deaths, 0) << "a maze without death squares";
  }
  EXPECT_EQ(end.vencedor,
            rules.vencedor == kFirstArrival ? kFirstArrival : rules.vencedor - end.deaths)
      << "each death lowers a winning place above the first";
  EXPECT_EQ(c.record.dead[end.vencedor], 0) << "the winning place is an arrival's";
  EXPECT_EQ(end.won, c.record.ordem[end.vencedor] == common::colour(kRed).word);
  EXPECT_EQ(end.won, end.winner == kRed);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageRace, ::testing::ValuesIn(racesOf(everyStage())), caseName);

// The stage entered from the selection screen, on the player's frontier, with
// its tutorial still unread.
constexpr double kRank = 500;
std::map<std::string, double> frontierIni(StageOf s) {
  return {{"msgs", 0}, {"currentFase", frontend::globalStage(s.league, s.stage)}, {"rank", kRank}};
}

// The plan's script, and one key after the race has ended.
std::vector<app::ScriptEvent> scriptOf(const StagePlan& plan, long keyFrame = 0,
                                       Key key = Key::Enter) {
  std::vector<app::ScriptEvent> events = playStage(plan).events;
  if (keyFrame) events.push_back(app::ScriptEvent::keyPress(keyFrame, key));
  return events;
}

// What restarting a lost frontier stage costs, in the leagues whose way out
// is checked here.
int frontierPenalty(int league) {
  return league == kIntermediateLeague ? 90 : 80;
}

class StageWayOut : public ::testing::TestWithParam<RaceCase> {};

TEST_P(StageWayOut, AWonRaceLeavesByEnterALostOneBySpaceAndWritesWhatEachLeaves) {
  const auto [s, seed] = GetParam();
  const int global = frontend::globalStage(s.league, s.stage);
  const StagePlan plan = planOf(s);
  RaceEnd end;
  {
    LeagueWorld w(s, frontierIni(s), scriptOf(plan), seed);
    end = raceToTheEnd(w, kFrameCap);
  }
  ASSERT_TRUE(end.ended) << "still running";

  // The same run again, leaving by the key the result calls for.
  LeagueWorld w(s, frontierIni(s),
                scriptOf(plan, end.frames + 1, end.won ? Key::Enter : Key::Space), seed);
  w.frames(static_cast<int>(end.frames) + 1);
  if (end.won) {
    EXPECT_EQ(w.rt().roomName(), race::kRoomSelectFases);
    EXPECT_EQ(w.file("currentFase"), global + 1) << "the next stage unlocks";
    EXPECT_EQ(w.file("rank"), kRank) << "a win never changes the score";
    EXPECT_EQ(w.file("msgs"), 0);
    EXPECT_EQ(w.file("gamb"), 2);
    for (const char* counter : {"contador", "quant", "numb"}) EXPECT_EQ(w.file(counter), 1);
    if (s.stage < kStages) {
      EXPECT_EQ(w.file(std::string(common::leagueOf(s.league)->counter)), s.stage + 1);
    } else {
      EXPECT_EQ(w.file("choice"), s.league + 1);
      EXPECT_EQ(w.file(std::string(common::leagueOf(s.league + 1)->counter)), 1);
    }
  } else {
    EXPECT_EQ(w.roomBuilds(), 2) << "Space builds the room again";
    EXPECT_EQ(w.file("rank"), kRank - frontierPenalty(s.league)) << "a lost frontier costs points";
    EXPECT_EQ(w.file("currentFase"), global);
    EXPECT_EQ(w.file("msgs"), plan.pages > 0 ? 1 : 0) << "Space leaves the flag";
    EXPECT_EQ(w.file("contador"), 1 + w.rt().count(w.rt().kindId(racers::kBlitz.name)))
        << "officers numbered from 1";
    EXPECT_EQ(w.file("quant"), 1 + w.rt().count(w.rt().kindId(racers::kMix.name)))
        << "boxes numbered from 1";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageWayOut,
                         ::testing::ValuesIn(racesOf(stagesWhere([](StageOf s) {
                           return s.league == kIntermediateLeague || s.league == kAverageLeague;
                         }))),
                         caseName);

// A won race and Enter: the progress written for the next stage, and the
// selection screen's continuation entering it, within a league and across
// the leagues' borders.
class StageGoOn : public ::testing::TestWithParam<StageOf> {};

TEST_P(StageGoOn, AWonRaceAndEnterGoOnThroughTheSelectionScreenToTheNextStage) {
  const StageOf won = GetParam();
  const StageOf next =
      won.stage < kStages ? StageOf{won.league, won.stage + 1} : StageOf{won.league + 1, 1};
  const int global = frontend::globalStage(won.league, won.stage);
  const StagePlan plan = planOf(won);
  // The first seed whose race RED wins, and the frame its race ends.
  long endFrame = 0;
  std::uint64_t seed = 1;
  for (; seed <= 30 && endFrame == 0; ++seed) {
    LeagueWorld w(won, frontierIni(won), scriptOf(plan), seed);
    const RaceEnd end = raceToTheEnd(w, kFrameCap);
    if (end.ended && end.won) endFrame = end.frames;
  }
  ASSERT_GT(endFrame, 0) << "RED wins no race in 30 seeds";

  LeagueWorld w(won, frontierIni(won), scriptOf(plan, endFrame + 1), seed - 1);
  w.frames(static_cast<int>(endFrame));
  ASSERT_EQ(w.rt().first<race::ObjChegada>()->record.vitoria, 1) << "the same run, won";
  w.frames(1);
  EXPECT_EQ(w.rt().roomName(), race::kRoomSelectFases);
  EXPECT_EQ(w.file(std::string(common::leagueOf(next.league)->counter)), next.stage);
  EXPECT_EQ(w.file("choice"), next.league);
  EXPECT_EQ(w.file("currentFase"), global + 1) << "the frontier moves on";
  EXPECT_EQ(w.file("msgs"), 0) << "the next stage's pop-up opens again";
  EXPECT_EQ(w.file("gamb"), 2);
  w.frames(1);
  EXPECT_EQ(w.rt().roomName(), frontend::stageRoom(next.league, next.stage));
  EXPECT_EQ(w.file("gamb"), 1);
  EXPECT_EQ(w.file("fase"), next.stage);
  w.frames(1);
  EXPECT_EQ(w.league().fase, next.stage);
  EXPECT_EQ(w.get(racers::kChegada.name, "choice"), next.league);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageGoOn,
                         ::testing::Values(StageOf{kIntermediateLeague, 10},
                                           StageOf{kSemiprofessionalLeague, 4},
                                           StageOf{kSemiprofessionalLeague, 10},
                                           StageOf{kProfessionalLeague, 10}),
                         ByStage());

// In a stage where the last arrival wins, a race with deaths ends when the
// last racer is out and is judged on the place of the last arrival.
TEST(LastArrivalRace, DeathsLowerTheWinningPlaceToTheLastArrivalOfLegendarySeven) {
  const StageOf s{kLegendaryLeague, 7};
  ASSERT_EQ(tableOf(s).rules.vencedor, kLastArrival);
  const int count = stageMaze(s.league, s.stage).racers;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    LeagueWorld w(s, {{"msgs", 0}}, playStage(planOf(s)).events, seed);
    const RaceEnd end = raceToTheEnd(w, kFrameCap);
    ASSERT_TRUE(end.ended);
    if (end.deaths < 2) continue;
    const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
    EXPECT_EQ(end.vencedor, count - end.deaths);
    for (int p = 1; p <= end.vencedor; ++p) EXPECT_EQ(c.record.dead[p], 0) << "place " << p;
    for (int p = end.vencedor + 1; p <= count; ++p) EXPECT_EQ(c.record.dead[p], 1) << "place " << p;
    EXPECT_EQ(end.won, c.record.ordem[end.vencedor] == common::colour(kRed).word);
    return;
  }
  FAIL() << "no race of Legendary stage 7 with two deaths in 20 seeds";
}

// Stage 7's pop-up read to its end saves the flag; a won race and the
// results screen's Next clear it again, so stage 8 opens its own pop-up.
TEST(LegendaryGoOn, AfterStageSevensPopUpAWinGoesOnToStageEightsPopUp) {
  constexpr double kNextX = 700, kNextY = 615;  // the English results screen's Next
  const StageOf s{kLegendaryLeague, 7};
  const StageScript script = playStage(planOf(s));
  long endFrame = 0;
  std::uint64_t seed = 1;
  for (; seed <= 40 && endFrame == 0; ++seed) {
    LeagueWorld w(s, {{"msgs", 0}}, script.events, seed);
    const RaceEnd end = raceToTheEnd(w, kFrameCap);
    if (end.ended && end.won) endFrame = end.frames;
  }
  ASSERT_GT(endFrame, 0) << "RED wins no race of stage 7 in 40 seeds";

  std::vector<app::ScriptEvent> events = script.events;
  events.push_back(app::ScriptEvent::press(endFrame + 2, kNextX, kNextY));
  events.push_back(app::ScriptEvent::release(endFrame + 3));
  LeagueWorld w(s, {{"msgs", 0}}, events, seed - 1);
  w.frames(static_cast<int>(endFrame));
  EXPECT_EQ(w.file("msgs"), 1) << "the pop-up's last page saved the flag";
  const std::string eighth = frontend::stageRoom(kLegendaryLeague, 8);
  for (int f = 0; f < 10 && w.rt().roomName() != eighth; ++f) w.frames(1);
  ASSERT_EQ(w.rt().roomName(), eighth);
  EXPECT_EQ(w.file(std::string(common::leagueOf(kLegendaryLeague)->counter)), 8);
  EXPECT_EQ(w.file("msgs"), 0);
  EXPECT_EQ(w.league().popUpState().post, 1);
  EXPECT_EQ(w.league().popUpState().limite, tableOf({kLegendaryLeague, 8}).popUp->pageCount());
}

}  // namespace
}  // namespace leagues::testing
