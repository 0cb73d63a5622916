// Every Semiprofessional and Professional stage raced headless as a player
// plays it: the pop-up paged away, the whole pool spent on RED in the decide
// stages, the bet and the start; over seeds 1 to 10 every racer arrives and
// the bet is judged on the stage's winning place. A won race goes on, by
// Enter, to the next stage through the selection screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "leagues/league_tables.h"
#include "leagues/professional_table.h"
#include "leagues/semiprofessional_table.h"
#include "race/obj_chegada.h"
#include "racers/obj_bola.h"
#include "tests/leagues/stage_facts.h"
#include "tests/leagues/stage_player.h"

namespace leagues::testing {
namespace {

constexpr long kFrameCap = 30 * 300;  // five minutes of race
constexpr int kSeeds = 10;

const LeagueTable& tableOf(int league) {
  return league == kSemiprofessionalLeague ? (*leagueTable(kSemiprofessionalLeague))
                                           : (*leagueTable(kProfessionalLeague));
}

StagePlan planOf(StageOf s) {
  const StageTable& t = *tableOf(s.league).stage(s.stage);
  return {t.popUp ? t.popUp->pageCount() : 0, stageMaze(s.league, s.stage).racers, t.rules.complex,
          t.rules.decide == 1};
}

struct RaceCase {
  StageOf stage;
  std::uint64_t seed;
};

class UpperRace : public ::testing::TestWithParam<RaceCase> {};

TEST_P(UpperRace, EveryRacerArrivesAndTheBetIsJudgedOnTheWinningPlace) {
  const auto [stage, seed] = GetParam();
  const StageTable& t = *tableOf(stage.league).stage(stage.stage);
  const StageScript script = playStage(planOf(stage));
  LeagueWorld w(stage, {{"msgs", 0}}, script.events, seed);
  w.frames(static_cast<int>(script.startFrame));
  const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
  ASSERT_EQ(c.bet.start, 1) << "the race started";
  if (t.rules.decide == 1) {
    EXPECT_EQ(c.editor.decidePoints, 0) << "the whole pool was spent";
  }

  const RaceEnd end = raceToTheEnd(w, kFrameCap);
  ASSERT_TRUE(end.ended) << "still running after " << kFrameCap << " frames";
  int out = 0;
  w.rt().each<racers::ObjBola>([&](racers::ObjBola& r) {
    EXPECT_GT(r.colocacao, 0) << r.colour().word << " never arrived";
    ++out;
  });
  EXPECT_EQ(out, stageMaze(stage.league, stage.stage).racers);
  EXPECT_EQ(end.deaths, 0) << "these leagues have no death squares";
  EXPECT_EQ(end.vencedor, t.rules.vencedor);
  EXPECT_EQ(end.won, c.record.ordem[t.rules.vencedor] == "RED");
}

std::vector<RaceCase> allRaces() {
  std::vector<RaceCase> out;
  for (int league : {kSemiprofessionalLeague, kProfessionalLeague})
    for (int stage = 1; stage <= kStages; ++stage)
      for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) out.push_back({{league, stage}, seed});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Stages, UpperRace, ::testing::ValuesIn(allRaces()), [](const auto& info) {
  char name[32];
  std::snprintf(name, sizeof name, "%s_%02d_Seed%02d",
                info.param.stage.league == kSemiprofessionalLeague ? "Semi" : "Pro",
                info.param.stage.stage, static_cast<int>(info.param.seed));
  return std::string(name);
});

// A won race and Enter: the progress written for the next stage, and the
// selection screen's continuation entering it, across the leagues' borders.
struct GoOnCase {
  const char* name;
  StageOf won;
  const char* counter;  // the next stage's league counter in "info.ini"
  int counterValue;
  const char* nextRoom;
};
void PrintTo(const GoOnCase& c, std::ostream* os) {
  *os << c.name;
}

class UpperGoOn : public ::testing::TestWithParam<GoOnCase> {};

TEST_P(UpperGoOn, AWonRaceAndEnterGoOnToTheNextStage) {
  const GoOnCase& c = GetParam();
  const int global = c.won.stage + 10 * (c.won.league - 1);
  const std::map<std::string, double> progress{{"msgs", 0}, {"currentFase", global}};
  const StageScript script = playStage(planOf(c.won));
  // The first seed whose race RED wins, and the frame its race ends.
  long endFrame = 0;
  std::uint64_t seed = 1;
  for (; seed <= 30 && endFrame == 0; ++seed) {
    LeagueWorld w(c.won, progress, script.events, seed);
    const RaceEnd end = raceToTheEnd(w, kFrameCap);
    if (end.ended && end.won) endFrame = end.frames;
  }
  ASSERT_GT(endFrame, 0) << "RED wins no race in 30 seeds";

  std::vector<app::ScriptEvent> events = script.events;
  events.push_back(app::ScriptEvent::keyPress(endFrame + 1, engine::Key::Enter));
  LeagueWorld w(c.won, progress, events, seed - 1);
  for (int f = 0; f < endFrame + 200 && w.rt().roomName() != c.nextRoom; ++f) w.frames(1);
  EXPECT_EQ(w.rt().roomName(), c.nextRoom);
  EXPECT_EQ(w.file(c.counter), c.counterValue);
  EXPECT_EQ(w.file("currentFase"), global + 1) << "the frontier moves on";
  EXPECT_EQ(w.file("msgs"), 0) << "the next stage's pop-up opens again";
  if (c.counterValue == 1) {
    EXPECT_EQ(w.file("choice"), c.won.league + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, UpperGoOn,
    ::testing::Values(
        GoOnCase{
            "Semi_04", {kSemiprofessionalLeague, 4}, "fase_semiprofessional", 5, "room_Semi_05"},
        GoOnCase{"Semi_10", {kSemiprofessionalLeague, 10}, "fase_professional", 1, "room_Pro_01"},
        GoOnCase{"Pro_10", {kProfessionalLeague, 10}, "fase_advanced", 1, "room_Adv_01"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leagues::testing
