// Every Legendary stage raced headless as a player plays it: the pop-up paged
// away, the whole pool spent on RED, the bet and the start; over seeds 1 to
// 10, every racer arrives or dies and the bet is judged on the winning place
// as the deaths have left it.
#include <gtest/gtest.h>

#include <string>

#include "common/colours.h"
#include "common/learning.h"
#include "leagues/league_tables.h"
#include "leagues/legendary_table.h"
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
  const StageTable& t = *(*leagueTable(kLegendaryLeague)).stage(stage);
  return {t.popUp ? t.popUp->pageCount() : 0, 8, t.rules.complex, t.rules.decide == 1};
}

class LegendaryRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(LegendaryRace, EveryRacerIsOutAndTheBetIsJudgedOnTheWinningPlaceTheDeathsLeft) {
  const auto [stage, seed] = GetParam();
  const StageScript script = playStage(planOf(stage));
  LeagueWorld w(StageOf{kLegendaryLeague, stage}, {{"msgs", 0}}, script.events, seed);
  const int vencedor = (*leagueTable(kLegendaryLeague)).stage(stage)->rules.vencedor;

  // Until the start no racer may learn; the start sets each threshold from
  // the intelligence the racer holds then, the editor's for RED.
  w.frames(static_cast<int>(script.startFrame) - 1);
  const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
  ASSERT_EQ(c.editor.confirmDecide, 1) << "the pool was spent and confirmed";
  ASSERT_EQ(c.editor.decidePoints, 0);
  for (const common::Colour& k : common::kColours)
    ASSERT_EQ(w.get(std::string(k.object), "limit"), 0) << k.word;
  w.frames(1);
  ASSERT_EQ(c.bet.start, 1);
  w.rt().each<racers::ObjBola>([](racers::ObjBola& r) {
    EXPECT_EQ(r.limit, common::learningLimit(r.manInt)) << r.colour().word;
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
  EXPECT_EQ(c.record.dead[end.vencedor], 0) << "the winning place is an arrival's";
  EXPECT_EQ(end.won, c.record.ordem[end.vencedor] == "RED");
}

// In a stage where the last arrival wins, a race with deaths ends when the
// last racer is out and is judged on the place of the last arrival.
TEST(LegendaryRace, DeathsLowerTheWinningPlaceToTheLastArrival) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const StageScript script = playStage(planOf(7));
    LeagueWorld w(StageOf{kLegendaryLeague, 7}, {{"msgs", 0}}, script.events, seed);
    const RaceEnd end = raceToTheEnd(w, kFrameCap);
    ASSERT_TRUE(end.ended);
    if (end.deaths < 2) continue;
    const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
    EXPECT_EQ(end.vencedor, 8 - end.deaths);
    for (int p = 1; p <= end.vencedor; ++p) EXPECT_EQ(c.record.dead[p], 0) << "place " << p;
    for (int p = end.vencedor + 1; p <= 8; ++p) EXPECT_EQ(c.record.dead[p], 1) << "place " << p;
    EXPECT_EQ(end.won, c.record.ordem[end.vencedor] == "RED");
    return;
  }
  FAIL() << "no race of stage 7 with two deaths in 20 seeds";
}

// Stage 7's pop-up read to its end saves the flag; a won race and the
// results screen's Next clear it again, so stage 8 opens its own pop-up.
TEST(LegendaryRace, AfterStageSevensPopUpAWinGoesOnToStageEightsPopUp) {
  constexpr double kNextX = 700, kNextY = 615;  // the English results screen's Next
  const StageScript script = playStage(planOf(7));
  long endFrame = 0;
  std::uint64_t seed = 1;
  for (; seed <= 40 && endFrame == 0; ++seed) {
    LeagueWorld w(StageOf{kLegendaryLeague, 7}, {{"msgs", 0}}, script.events, seed);
    const RaceEnd end = raceToTheEnd(w, kFrameCap);
    if (end.ended && end.won) endFrame = end.frames;
  }
  ASSERT_GT(endFrame, 0) << "RED wins no race of stage 7 in 40 seeds";

  std::vector<app::ScriptEvent> events = script.events;
  events.push_back(app::ScriptEvent::press(endFrame + 2, kNextX, kNextY));
  events.push_back(app::ScriptEvent::release(endFrame + 3));
  LeagueWorld w(StageOf{kLegendaryLeague, 7}, {{"msgs", 0}}, events, seed - 1);
  w.frames(static_cast<int>(endFrame));
  EXPECT_EQ(w.file("msgs"), 1) << "the pop-up's last page saved the flag";
  for (int f = 0; f < 10 && w.rt().roomName() != "room_Leg_08"; ++f) w.frames(1);
  ASSERT_EQ(w.rt().roomName(), "room_Leg_08");
  EXPECT_EQ(w.file("fase_legendary"), 8);
  EXPECT_EQ(w.file("msgs"), 0);
  EXPECT_EQ(w.league().popUpState().post, 1);
  EXPECT_EQ(w.league().popUpState().limite, 4);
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
