// Racers coming out of the passage under a bridge deck are drawn on top of
// the deck only once they are out from under it: the deck's drawn planks end
// where the bridge cell brings a racer back on top, give or take the outer
// rail. Raced on the one stage with bridges, over a few seeds, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "leagues/league_tables.h"
#include "racers/obj_bola.h"
#include "tests/leagues/first_view.h"
#include "tests/leagues/stage_facts.h"
#include "tests/leagues/stage_player.h"

namespace leagues::testing {
namespace {

constexpr StageOf kBridges{4, 1};
// The outer rail of the deck's edge: a racer at a low speed can be brought
// back on top a step before it clears it.
constexpr double kRail = 3;
constexpr long kFrameCap = 30 * 120;

// How far two boxes overlap along one axis.
double overlap(double a1, double a2, double b1, double b2) {
  return std::max(0.0, std::min(a2, b2) - std::max(a1, b1));
}

class BridgeDeck : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(BridgeDeck, ARacerComesOnTopOnlyOnceOutFromUnderTheDeck) {
  const StageTable& t = *leagueTable(kBridges.league)->stage(kBridges.stage);
  const StageScript script = playStage(
      {0, stageMaze(kBridges.league, kBridges.stage).racers, t.rules.complex, t.rules.decide == 1});
  LeagueWorld w(kBridges, {{"msgs", 1}}, script.events, GetParam());
  DrawnPixels pixels(w.rt().sprites());
  int passages = 0;
  for (long frame = 1; frame <= kFrameCap && w.frames(1); ++frame) {
    const auto decks = w.spriteDraws("spr_BridgeDeck", engine::Layer::Room);
    w.rt().each<racers::ObjBola>([&](racers::ObjBola& r) {
      const engine::Box ball{r.x - 12, r.y - 12, r.x + 12, r.y + 12};
      // Heading 1 and 3 run up and down, 2 and 4 left and right.
      const bool upDown = r.pos == 1 || r.pos == 3;
      for (const engine::DrawCall& d : decks) {
        // A deck drawn unturned spans left and right: its passage runs up and
        // down beneath it; turned, the other way.
        const bool passageUpDown = std::lround(d.angle) % 180 == 0;
        if (upDown != passageUpDown) continue;
        const engine::Box deck = pixels.drawnBy(d);
        if (!ball.overlaps(deck)) continue;
        if (r.depth == -1) {
          ++passages;
          continue;
        }
        const double over = upDown ? overlap(ball.top, ball.bottom, deck.top, deck.bottom)
                                   : overlap(ball.left, ball.right, deck.left, deck.right);
        EXPECT_LE(over, kRail) << r.colour().word << " is drawn " << over
                               << " pixels over the deck at frame " << frame << ", at (" << r.x
                               << ", " << r.y << ")";
      }
    });
    if (HasFailure()) return;
  }
  EXPECT_GT(passages, 0) << "no racer went under a deck";
}

INSTANTIATE_TEST_SUITE_P(Semi_01, BridgeDeck, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace leagues::testing
