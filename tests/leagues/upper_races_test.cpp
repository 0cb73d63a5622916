// Every Advanced and Extreme stage raced headless as a player plays it: the
// pop-up paged away, the bet on RED, the pool spent on it in a decide stage,
// the start; then every racer out, the bet judged, and the way out written.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "common/colours.h"
#include "common/learning.h"
#include "leagues/advanced_table.h"
#include "leagues/extreme_table.h"
#include "leagues/league_tables.h"
#include "race/obj_chegada.h"
#include "tests/leagues/stage_player.h"

namespace leagues::testing {
namespace {

constexpr long kFrameCap = 30L * 400;  // well past the slowest race
constexpr int kRed = 1;

const LeagueTable& tableOf(int league) {
  return league == kAdvancedLeague ? (*leagueTable(kAdvancedLeague))
                                   : (*leagueTable(kExtremeLeague));
}

std::string nameOf(int league, int stage) {
  return std::string(league == kAdvancedLeague ? "Adv_" : "Ext_") + (stage < 10 ? "0" : "") +
         std::to_string(stage);
}

StagePlan planFor(int league, int stage) {
  const StageTable& s = *tableOf(league).stage(stage);
  return {.pages = s.popUp ? s.popUp->pageCount() : 0,
          .racers = 8,
          .level = s.rules.complex,
          .decide = s.rules.decide == 1};
}

using RaceCase = std::tuple<int, int, int>;  // league, stage, seed

class AdvExtRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(AdvExtRace, EveryRacerArrivesAndTheBetIsJudged) {
  const auto [league, stage, seed] = GetParam();
  const StagePlan plan = planFor(league, stage);
  const StageScript script = playStage(plan);
  LeagueWorld w(StageOf{league, stage}, {{"msgs", 0}}, script.events, seed);
  w.frames(static_cast<int>(script.startFrame));
  const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
  ASSERT_EQ(c.bet.start, 1) << "the race did not start";
  EXPECT_EQ(w.league().popUpState().post, 0);
  if (plan.decide) {
    EXPECT_EQ(c.editor.decidePoints, 0) << "the pool is spent";
    EXPECT_EQ(c.editor.confirmDecide, 1);
  }
  // At level 5 every threshold follows the intelligence held at the start;
  // at level 4 nobody learns.
  for (const common::Colour& k : common::kColours) {
    const std::string racer(k.object);
    const int expected = plan.level == 5 ? common::learningLimit(w.get(racer, "manInt")) : 0;
    EXPECT_EQ(w.get(racer, "limit"), expected) << k.word;
  }

  const RaceEnd end = raceToTheEnd(w, kFrameCap);
  ASSERT_TRUE(end.ended) << "still running after " << kFrameCap << " frames";
  for (const common::Colour& k : common::kColours)
    EXPECT_GT(w.get(std::string(k.object), "colocacao"), 0) << k.word << " never arrived";
  EXPECT_EQ(end.won, end.winner == kRed);
}

std::vector<RaceCase> everyStageAndSeed() {
  std::vector<RaceCase> out;
  for (int league : {kAdvancedLeague, kExtremeLeague})
    for (int stage = 1; stage <= kStages; ++stage)
      for (int seed = 1; seed <= 10; ++seed) out.emplace_back(league, stage, seed);
  return out;
}

std::string caseName(const ::testing::TestParamInfo<RaceCase>& info) {
  const int seed = std::get<2>(info.param);
  return nameOf(std::get<0>(info.param), std::get<1>(info.param)) + "_Seed" +
         (seed < 10 ? "0" : "") + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(Stages, AdvExtRace, ::testing::ValuesIn(everyStageAndSeed()), caseName);

}  // namespace
}  // namespace leagues::testing
