#include <gtest/gtest.h>

#include <optional>

#include "common/colours.h"
#include "race/obj_chegada.h"
#include "race/slot_layout.h"
#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

using engine::Key;

// The player's way from the splash into the first stage: the play button,
// then the Initial league's panel on the selection screen.
constexpr long kPlay = 63, kPanel = 66, kInStage = 67;
// Enter pages through a tutorial pop-up, if the stage opens one; before a won
// race it does nothing else.
constexpr long kFirstPage = 70, kLastPage = 130;
constexpr long kBet = 140, kStart = 142;
constexpr long kRaceLimit = 20000;

struct Outcome {
  long endFrame = 0;
  int winner = 0;  // colour index of the racer in the winning place
  int racers = 0;
};

// Scripts the way into room_Ini_01 and a bet on `colour`.
void scriptStage(ScreenRun& run, int colour, int racers) {
  run.press(kPlay, 200, 420).press(kPanel, 220, 360);
  for (long f = kFirstPage; f <= kLastPage; f += 2) run.key(f, Key::Enter);
  for (const race::RacerSlot& slot : race::slotsFor(racers))
    if (slot.colour == colour) run.press(kBet, slot.ballX, slot.ballY);
  run.press(kStart, 40, 100);
}

int colourOfWord(const std::string& word) {
  for (const common::Colour& c : common::kColours)
    if (c.word == word) return c.index;
  return 0;
}

// Runs the race to its end; the runs are deterministic, so a second run with
// the same script meets the same end.
Outcome raceToTheEnd(ScreenRun& run) {
  Outcome o;
  while (run.rt().frameNumber() < kRaceLimit) {
    run.frames(1);
    auto* chegada = run.rt().first<race::ObjChegada>();
    if (!chegada) continue;
    o.racers = chegada->bet.cont;
    if (chegada->record.fim == 1) {
      o.endFrame = run.rt().frameNumber();
      o.winner = colourOfWord(chegada->record.ordem[chegada->rules.vencedor]);
      return o;
    }
  }
  return o;
}

class PlayThrough : public testing::Test {
 protected:
  void SetUp() override {
    ScreenRun probe("room_Splash");
    probe.start();
    if (!probe.rt().roomExists("room_Ini_01") || !probe.rt().roomExists("room_Ini_02"))
      GTEST_SKIP() << "the Initial league's first two stage rooms are not in this build yet";
  }
};

TEST_F(PlayThrough, FromTheSplashThroughAWonStageIntoTheNext) {
  // A first run finds the layout and the winner; the second bets on it.
  Outcome probe;
  {
    ScreenRun first("room_Splash");
    scriptStage(first, 1, 2);
    first.frames(kInStage);
    ASSERT_EQ(first.room(), "room_Ini_01");
    const int racers = first.rt().first<race::ObjChegada>()->bet.cont;
    ScreenRun second("room_Splash");
    scriptStage(second, 1, racers);
    probe = raceToTheEnd(second);
  }
  ASSERT_GT(probe.endFrame, 0) << "the race did not end";
  ASSERT_GT(probe.winner, 0);

  ScreenRun run("");  // the normal start
  scriptStage(run, probe.winner, probe.racers);
  run.key(probe.endFrame + 3, Key::Enter);

  run.frames(kPlay - 1);
  EXPECT_EQ(run.room(), "room_MainMenu");
  EXPECT_EQ(run.ini("msgs"), 0);
  EXPECT_EQ(run.ini("contador"), 1);
  run.frames(1);
  EXPECT_EQ(run.room(), "room_SelectFases");

  run.frames(kInStage - kPlay);
  ASSERT_EQ(run.room(), "room_Ini_01");
  EXPECT_EQ(run.ini("choice"), 1);
  EXPECT_EQ(run.ini("fase"), 1);
  EXPECT_EQ(run.ini("fase_initial"), 1);
  EXPECT_EQ(run.ini("currentFase"), 1);

  // The stage's texts: left-aligned by the race, centred on their y since
  // the selection screen.
  run.frames(1);
  EXPECT_EQ(run.rt().draw().state().halign, engine::HAlign::Left);
  EXPECT_EQ(run.rt().draw().state().valign, engine::VAlign::Middle);
  for (const auto& call : run.game().lastDraws()) {
    if (call.type != engine::DrawCall::Type::Text) continue;
    EXPECT_EQ(call.valign, engine::VAlign::Middle);
  }

  run.frames(probe.endFrame - run.rt().frameNumber());
  auto* chegada = run.rt().first<race::ObjChegada>();
  ASSERT_NE(chegada, nullptr);
  ASSERT_EQ(chegada->record.fim, 1);
  EXPECT_EQ(chegada->record.vitoria, 1);

  run.frames(3);
  EXPECT_EQ(run.room(), "room_SelectFases");
  EXPECT_EQ(run.ini("gamb"), 2);
  EXPECT_EQ(run.ini("fase_initial"), 2);
  EXPECT_EQ(run.ini("currentFase"), 2);

  run.frames(1);
  EXPECT_EQ(run.room(), "room_Ini_02");
  EXPECT_EQ(run.ini("gamb"), 1);
  EXPECT_EQ(run.ini("choice"), 1);
  EXPECT_EQ(run.ini("fase"), 2);
}

}  // namespace
}  // namespace frontend_test
