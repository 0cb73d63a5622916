// Every Legendary stage raced headless as a player plays it: the pop-up paged
// away, the whole pool spent on RED, the bet and the start; over seeds 1 to
// 10, every racer arrives or dies and the bet is judged on the winning place
// as the deaths have left it.
#include <gtest/gtest.h>

#include <string>

#include "common/colours.h"
#include "leagues/obj_leg.h"
#include "race/attributes.h"
#include "race/obj_chegada.h"
#include "racers/obj_bola.h"
#include "tests/leagues/stage_player.h"

namespace leagues::testing {
namespace {

constexpr long kFrameCap = 30 * 300;  // five minutes of race
constexpr int kSeeds = 10;

struct RaceCase {
  int stage;
  std::uint64_t seed;
};

// Stages whose rooms hold death squares.
bool hasDeathSquares(int stage) {
  return stage >= 3 && stage != 8;
}

StagePlan planOf(int stage) {
  const StageTable& t = *legendaryTable().stage(stage);
  return {t.popUp ? t.popUp->pageCount() : 0, 8, t.rules.complex, t.rules.decide == 1};
}

class LegendaryRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(LegendaryRace, EveryRacerIsOutAndTheBetIsJudgedOnTheWinningPlaceTheDeathsLeft) {
  const auto [stage, seed] = GetParam();
  const StageScript script = playStage(planOf(stage));
  LeagueWorld w(StageOf{kLegendaryLeague, stage}, {{"msgs", 0}}, script.events, seed);
  const int vencedor = legendaryTable().stage(stage)->rules.vencedor;

  // Until the start no racer may learn; the start sets each threshold from
  // the intelligence the racer holds then, the editor's for RED.
  w.frames(static_cast<int>(script.startFrame) - 1);
  const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
  ASSERT_EQ(c.confirmDecide, 1) << "the pool was spent and confirmed";
  ASSERT_EQ(c.decidePoints, 0);
  for (const common::Colour& k : common::kColours)
    ASSERT_EQ(w.get(std::string(k.object), "limit"), 0) << k.word;
  w.frames(1);
  ASSERT_EQ(c.start, 1);
  w.rt().each<racers::ObjBola>([](racers::ObjBola& r) {
    EXPECT_EQ(r.limit, race::learningLimit(r.manInt)) << r.colour().word;
  });

  const RaceEnd end = raceToTheEnd(w, kFrameCap);
  ASSERT_TRUE(end.ended) << "still running after " << kFrameCap << " frames";
  w.rt().each<racers::ObjBola>([](racers::ObjBola& r) {
    EXPECT_GT(r.colocacao, 0) << r.colour().word << " neither arrived nor died";
  });
  if (!hasDeathSquares(stage)) {
    EXPECT_EQ(end.deaths, 0);
  }
  EXPECT_EQ(end.vencedor, vencedor == 1 ? 1 : vencedor - end.deaths)
      << "each death lowers a winning place above 1";
  EXPECT_EQ(c.dead[end.vencedor], 0) << "the winning place is an arrival's";
  EXPECT_EQ(end.won, c.ordem[end.vencedor] == "RED");
}

// In a stage where the last arrival wins, a race with deaths ends when the
// last racer is out and is judged on the place of the last arrival.
TEST(LegendaryRace, DeathsLowerTheWinningPlaceToTheLastArrival) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const StageScript script = playStage(planOf(7));
    LeagueWorld w(StageOf{kLegendaryLeague, 7}, {{"msgs", 0}}, script.events, seed);
    const RaceEnd end = raceToTheEnd(w, kFrameCap);
    ASSERT_TRUE(end.ended);
    if (end.deaths < 2) continue;
    const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
    EXPECT_EQ(end.vencedor, 8 - end.deaths);
    for (int p = 1; p <= end.vencedor; ++p) EXPECT_EQ(c.dead[p], 0) << "place " << p;
    for (int p = end.vencedor + 1; p <= 8; ++p) EXPECT_EQ(c.dead[p], 1) << "place " << p;
    EXPECT_EQ(end.won, c.ordem[end.vencedor] == "RED");
    return;
  }
  FAIL() << "no race of stage 7 with two deaths in 20 seeds";
}

std::vector<RaceCase> allRaces() {
  std::vector<RaceCase> out;
  for (int stage = 1; stage <= kStages; ++stage)
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) out.push_back({stage, seed});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Stages, LegendaryRace, ::testing::ValuesIn(allRaces()),
                         [](const auto& info) {
                           char name[32];
                           std::snprintf(name, sizeof name, "Leg_%02d_Seed%02d", info.param.stage,
                                         static_cast<int>(info.param.seed));
                           return std::string(name);
                         });

}  // namespace
}  // namespace leagues::testing
