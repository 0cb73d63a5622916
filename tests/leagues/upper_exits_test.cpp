// The ways out of the Advanced and Extreme stages once their races are over:
// a won bet goes on with Enter through the selection screen's continuation to
// the next stage (after stage 10, to the next league's first), a lost one
// leaves with Backspace.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/colours.h"
#include "frontend/leagues.h"
#include "leagues/advanced_table.h"
#include "leagues/extreme_table.h"
#include "leagues/league_tables.h"
#include "race/obj_chegada.h"
#include "tests/leagues/stage_facts.h"
#include "tests/leagues/stage_player.h"

namespace leagues::testing {
namespace {

constexpr long kFrameCap = 30L * 400;
// Frames after the race's end: the key, then the selection screen obeys the
// continuation in its first step.
constexpr long kKeyAfterEnd = 3, kSettle = 6;

const char* counterOf(int league) {
  static constexpr const char* kCounters[] = {"",
                                              "fase_initial",
                                              "fase_intermediate",
                                              "fase_average",
                                              "fase_semiprofessional",
                                              "fase_professional",
                                              "fase_advanced",
                                              "fase_extreme",
                                              "fase_legendary"};
  return kCounters[league];
}

std::optional<StageRules> rulesOf(StageOf s) {
  const LeagueTable* t = s.league == kAdvancedLeague  ? leagueTable(kAdvancedLeague)
                         : s.league == kExtremeLeague ? leagueTable(kExtremeLeague)
                                                      : nullptr;
  if (!t) return std::nullopt;
  return t->stage(s.stage)->rules;
}

StagePlan planFor(const StageRules& rules) {
  return {.pages = 0, .racers = 8, .level = rules.complex, .decide = rules.decide == 1};
}

// A race run to its end, then the given key pressed.
struct Played {
  RaceEnd end;
  std::string roomAfter;
  std::map<std::string, double> file;
};

Played play(StageOf s, const StagePlan& plan, std::uint64_t seed, std::optional<engine::Key> key,
            long keyFrame, std::map<std::string, double> ini) {
  std::vector<app::ScriptEvent> script = playStage(plan).events;
  if (key) script.push_back(app::ScriptEvent::keyPress(keyFrame, *key));
  ini.try_emplace("msgs", 1);
  LeagueWorld w(s, ini, script, seed);
  Played p;
  p.end = raceToTheEnd(w, kFrameCap);
  if (key) {
    w.frames(static_cast<int>(keyFrame + kSettle - w.rt().frameNumber()));
    p.roomAfter = w.rt().roomName();
    for (const char* k : {"msgs", "gamb", "choice", "fase", counterOf(s.league),
                          counterOf(s.league + 1 <= 8 ? s.league + 1 : 8)})
      p.file[k] = w.file(k);
  }
  return p;
}

std::string stageRoomOf(int league, int stage) {
  return frontend::stageRoom(league, stage);
}

// Every stage, seed 1: bet on RED, race, then Enter on a win or Backspace.
class AdvExtExit : public ::testing::TestWithParam<StageOf> {};

TEST_P(AdvExtExit, AWonBetGoesOnAndALostOneLeaves) {
  const StageOf s = GetParam();
  const StageRules rules = *rulesOf(s);
  const StagePlan plan = planFor(rules);
  const Played probe = play(s, plan, 1, std::nullopt, 0, {});
  ASSERT_TRUE(probe.end.ended);
  const long keyFrame = probe.end.frames + kKeyAfterEnd;
  if (!probe.end.won) {
    const Played out = play(s, plan, 1, engine::Key::Backspace, keyFrame, {});
    EXPECT_EQ(out.roomAfter, "room_SelectFases");
    EXPECT_EQ(out.file.at("msgs"), 0);
    return;
  }
  const Played out = play(s, plan, 1, engine::Key::Enter, keyFrame, {{"currentFase", 81}});
  EXPECT_EQ(out.file.at("msgs"), 0);
  EXPECT_EQ(out.file.at("gamb"), 1) << "the selection screen obeyed the continuation";
  if (s.stage < kStages) {
    EXPECT_EQ(out.file.at(counterOf(s.league)), s.stage + 1);
    EXPECT_EQ(out.roomAfter, stageRoomOf(s.league, s.stage + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, AdvExtExit, ::testing::ValuesIn(stagesWhere([](StageOf s) {
                           return s.league == kAdvancedLeague || s.league == kExtremeLeague;
                         })),
                         ByStage());

// Winning a league's last stage and pressing Enter leads through the
// selection screen into the next league's first stage. The bet goes to the
// first racer, seed by seed, that wins it, so a stage that RED seldom wins is
// tested too.
class UpperLeagueEnd : public ::testing::TestWithParam<int> {};

TEST_P(UpperLeagueEnd, WinningTheLastStageEntersTheNextLeague) {
  const int league = GetParam();
  const StageOf last{league, kStages};
  const StageRules rules = *rulesOf(last);
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    for (int colour = 1; colour <= 8; ++colour) {
      SCOPED_TRACE(std::string(common::colour(colour).word) + " seed " + std::to_string(seed));
      StagePlan plan = planFor(rules);
      plan.colour = colour;
      plan.slow = rules.vencedor == race::ObjChegada::kPlaces;
      const Played probe = play(last, plan, seed, std::nullopt, 0, {});
      if (!probe.end.won) continue;
      const Played out = play(last, plan, seed, engine::Key::Enter, probe.end.frames + kKeyAfterEnd,
                              {{"currentFase", 81}});
      EXPECT_EQ(out.roomAfter, stageRoomOf(league + 1, 1));
      EXPECT_EQ(out.file.at("choice"), league + 1);
      EXPECT_EQ(out.file.at("fase"), 1);
      EXPECT_EQ(out.file.at(counterOf(league + 1)), 1);
      EXPECT_EQ(out.file.at("gamb"), 1);
      return;
    }
  }
  FAIL() << "no bet on stage 10 was won";
}

INSTANTIATE_TEST_SUITE_P(Leagues, UpperLeagueEnd,
                         ::testing::Values(kAdvancedLeague, kExtremeLeague), [](const auto& info) {
                           return std::string(info.param == kAdvancedLeague ? "Adv_10" : "Ext_10");
                         });

}  // namespace
}  // namespace leagues::testing
