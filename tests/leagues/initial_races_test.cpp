// Every Initial stage raced to its results by a player who bets on RED and
// presses Start, over seeds 1 to 20, at full speed headless.
#include <gtest/gtest.h>

#include <string>

#include "common/colours.h"
#include "race/obj_chegada.h"
#include "tests/leagues/league_world.h"

namespace leagues::testing {
namespace {

constexpr int kSeeds = 20;
// Stage 2 may rebuild its room in its first frames, so the player acts once
// the room has settled.
constexpr long kBetFrame = 20, kStartFrame = 22;
constexpr int kFrameCap = 30 * 600;  // ten minutes of race

class InitialRace : public ::testing::TestWithParam<int> {};

TEST_P(InitialRace, EveryRacerArrivesAndTheFirstArrivalJudgesTheBet) {
  const int stage = GetParam();
  const Point slot = redSlot(racersOf(stage));
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    LeagueWorld w(stage, {{"msgs", 1}},
                  {app::ScriptEvent::press(kBetFrame, slot.x, slot.y),
                   app::ScriptEvent::release(kBetFrame + 1),
                   app::ScriptEvent::press(kStartFrame, kStartButton.x, kStartButton.y),
                   app::ScriptEvent::release(kStartFrame + 1)},
                  seed);
    int frames = 0;
    while (w.rt().first<race::ObjChegada>()->record.fim == 0 && frames < kFrameCap) {
      w.frames(1);
      ++frames;
    }
    const race::ObjChegada& c = *w.rt().first<race::ObjChegada>();
    ASSERT_EQ(c.record.fim, 1) << "stage " << stage << " seed " << seed << " still running";
    EXPECT_EQ(c.bet.manChoice, 1);
    for (int k = 1; k <= racersOf(stage); ++k)
      EXPECT_GT(w.get(std::string(common::colour(k).object), "colocacao"), 0)
          << common::colour(k).word << " never arrived, stage " << stage << " seed " << seed;
    EXPECT_EQ(c.record.vitoria, c.record.ordem[1] == "RED" ? 1 : 0)
        << "stage " << stage << " seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, InitialRace, ::testing::Range(1, 11),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
}  // namespace leagues::testing
