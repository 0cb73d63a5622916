// The end of the game, played from the splash by a player whose progress has
// reached the Legendary league's last stage: into the stage through the main
// menu and the selection screen, the pop-up read, the pool spent, the race
// won, Enter, and on through the selection screen to the credits.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "app/game.h"
#include "common/leagues.h"
#include "engine/named_fields.h"
#include "leagues/league_tables.h"
#include "leagues/legendary_table.h"
#include "race/obj_chegada.h"
#include "tests/leagues/stage_player.h"
#include "tests/support/fresh_folder.h"

namespace leagues::testing {
namespace {

// The play button at the splash's end, then the Legendary panel, which the
// selection screen shows at once since "choice" names the league.
constexpr long kPlay = 63, kPanel = 66;
constexpr double kPlayX = 200, kPlayY = 420, kLegendaryPanelX = 640, kPanelY = 360;
constexpr long kRaceCap = 30 * 300;
constexpr int kLastStage = 10;

constexpr const char* kProgress =
    "[var]\nchoice=8\ncurrentFase=80\nrank=120\nfase_initial=10\nfase_intermediate=10\n"
    "fase_average=10\nfase_semiprofessional=10\nfase_professional=10\nfase_advanced=10\n"
    "fase_extreme=10\nfase_legendary=10\n";

class WholeGame {
 public:
  WholeGame(std::uint64_t seed, std::vector<app::ScriptEvent> script)
      : dir_(testsupport::freshFolder("end-of-game")) {
    std::ofstream(dir_ / "info.ini") << kProgress;
    app::GameOptions o;
    o.headless = true;
    o.seed = seed;
    o.dataDir = dir_;
    o.script = std::move(script);
    game_ = std::make_unique<app::Game>(o);
    game_->start();
  }
  ~WholeGame() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  engine::Runtime& rt() { return game_->runtime(); }
  void frames(long n) {
    for (long i = 0; i < n; ++i) game_->frame();
  }
  double ini(std::string_view key) { return rt().ini().read(key, -1); }
  const race::ObjChegada* chegada() { return rt().first<race::ObjChegada>(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::Game> game_;
};

// The player's way in and through the stage, then Enter at `enterAt` (0: none).
std::vector<app::ScriptEvent> playerScript(long enterAt) {
  std::vector<app::ScriptEvent> s{app::ScriptEvent::press(kPlay, kPlayX, kPlayY),
                                  app::ScriptEvent::release(kPlay + 1),
                                  app::ScriptEvent::press(kPanel, kLegendaryPanelX, kPanelY),
                                  app::ScriptEvent::release(kPanel + 1)};
  const StageTable& t = *(*leagueTable(kLegendaryLeague)).stage(kLastStage);
  for (app::ScriptEvent e : playStage({t.popUp->pageCount(), 8, t.rules.complex, true}).events) {
    e.frame += kPanel;  // the stage's first frame follows the panel press
    s.push_back(e);
  }
  if (enterAt > 0) s.push_back(app::ScriptEvent::keyPress(enterAt, engine::Key::Enter));
  return s;
}

// The frame at which a race that RED wins ends, with the seed that gives it.
struct Win {
  std::uint64_t seed;
  long end;
};
// The search starts at the seed known to give RED the race, so that it
// costs one run while the stage stays as it is.
constexpr std::uint64_t kFirstWinningSeed = 3;
std::optional<Win> findAWin() {
  for (std::uint64_t seed = kFirstWinningSeed; seed < kFirstWinningSeed + 40; ++seed) {
    WholeGame g(seed, playerScript(0));
    for (long f = 0; f < kRaceCap; ++f) {
      g.frames(1);
      const race::ObjChegada* c = g.chegada();
      if (c && c->record.fim == 1) {
        if (c->record.vitoria == 1) return Win{seed, g.rt().frameNumber()};
        break;
      }
    }
  }
  return std::nullopt;
}

TEST(EndOfTheGame, WinningTheLastStageAndPressingEnterLeadsToTheCredits) {
  const std::optional<Win> win = findAWin();
  ASSERT_TRUE(win) << "RED won no race of the last stage in 40 seeds";
  const long enterAt = win->end + 3;
  WholeGame g(win->seed, playerScript(enterAt));

  g.frames(kPanel + 1);
  ASSERT_EQ(g.rt().roomName(), "room_Leg_10");
  EXPECT_EQ(g.ini("choice"), 8);
  EXPECT_EQ(g.ini("fase"), 10);
  EXPECT_EQ(engine::KindFields(g.rt(), common::kLeagues[kLegendaryLeague - 1].object).get("post"),
            1)
      << "the menu cleared the flag";

  g.frames(win->end - g.rt().frameNumber());
  ASSERT_NE(g.chegada(), nullptr);
  ASSERT_EQ(g.chegada()->record.fim, 1);
  ASSERT_EQ(g.chegada()->record.vitoria, 1);
  EXPECT_EQ(g.ini("msgs"), 1) << "the pop-up's last page saved the flag";

  g.frames(enterAt - 1 - g.rt().frameNumber());
  EXPECT_EQ(g.rt().roomName(), "room_Leg_10");
  EXPECT_EQ(g.ini("gamb"), -1) << "no command before Enter";
  g.frames(1);
  EXPECT_EQ(g.rt().roomName(), "room_SelectFases");
  EXPECT_EQ(g.ini("choice"), 8);
  EXPECT_EQ(g.ini("fase_legendary"), 10);
  EXPECT_EQ(g.ini("gamb"), 3);
  EXPECT_EQ(g.ini("msgs"), 0);
  EXPECT_EQ(g.ini("currentFase"), 81) << "the last stage was the frontier";
  for (const char* counter : {"contador", "quant", "numb"}) EXPECT_EQ(g.ini(counter), 1) << counter;

  g.frames(1);
  EXPECT_EQ(g.rt().roomName(), "room_Credits");
  EXPECT_EQ(g.ini("gamb"), 1) << "the command is obeyed once";
  EXPECT_EQ(g.ini("fase_legendary"), 10);
}

}  // namespace
}  // namespace leagues::testing
