// A stage room plays its own stage for its whole life: a second copy of the
// game that enters another stage meanwhile (and so writes "choice" and
// "fase") changes neither the restarted room nor what its exits charge.

#include <gtest/gtest.h>

#include <set>

#include "engine/ini_store.h"
#include "engine/named_fields.h"
#include "frontend/leagues.h"
#include "race/progress.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/league_world.h"

namespace leagues::testing {
namespace {

using engine::Key;

struct SecondCopy {
  const char* name;
  StageOf played;
  StageOf enteredElsewhere;  // what the second copy stores as it enters its stage
};
void PrintTo(const SecondCopy& c, std::ostream* os) {
  *os << c.name;
}

std::set<std::string> spritesDrawn(const app::Game& game) {
  std::set<std::string> names;
  for (const engine::DrawCall& c : game.lastDraws())
    if (c.type == engine::DrawCall::Type::Sprite) names.insert(c.sprite);
  return names;
}

class OwnStage : public ::testing::TestWithParam<SecondCopy> {};

TEST_P(OwnStage, SurvivesARestartAfterASecondCopyEnteredAnotherStage) {
  const SecondCopy& c = GetParam();
  const int frontier = frontend::globalStage(c.played.league, c.played.stage);
  // Space restarts in frame 3 (the new room's first frame is 4); Backspace
  // leaves in frame 6.
  LeagueWorld w(
      c.played, {{"msgs", 1}, {"currentFase", frontier}},
      {app::ScriptEvent::keyPress(3, Key::Space), app::ScriptEvent::keyPress(6, Key::Backspace)});
  w.frames(2);
  const std::set<std::string> drawnBefore = spritesDrawn(w.game());
  {
    engine::IniStore other(w.dataDir());
    auto ini = other.open();
    ini.write("choice", c.enteredElsewhere.league);
    ini.write("fase", c.enteredElsewhere.stage);
  }
  w.frames(2);
  ASSERT_EQ(w.roomBuilds(), 2) << "restarted once";

  EXPECT_EQ(w.league().fase, c.played.stage);
  EXPECT_EQ(w.get(racers::kChegada.name, "choice"), c.played.league);
  EXPECT_EQ(w.get(racers::kChegada.name, "fase"), c.played.stage);
  for (engine::Instance* box : all(w.rt(), racers::kMix.name)) {
    EXPECT_EQ(field(box, "choice"), c.played.league);
    EXPECT_EQ(field(box, "fase"), c.played.stage);
  }
  // The maze picture, the stage's number badge and the rest of the screen.
  EXPECT_EQ(spritesDrawn(w.game()), drawnBefore);

  // Both the restart and the later leaving are charged at the frontier.
  w.frames(2);
  ASSERT_EQ(w.rt().roomName(), "room_SelectFases");
  EXPECT_EQ(w.file("rank"), -2 * race::rankPenalty(c.played.league, c.played.stage));
  EXPECT_EQ(w.file("currentFase"), frontier);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, OwnStage,
    ::testing::Values(SecondCopy{"Initial1WhileInitial2IsEntered", {1, 1}, {1, 2}},
                      SecondCopy{"Intermediate5WithBoxesWhileAverage6IsEntered", {2, 5}, {3, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leagues::testing
