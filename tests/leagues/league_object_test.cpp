// The league object frame, run in the Initial stage rooms by the whole game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/colours.h"
#include "leagues/initial_table.h"
#include "leagues/league_tables.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"

namespace leagues::testing {
namespace {

using engine::Key;
using engine::Layer;

// The press falls in the very first frame, so a pop-up that opened even briefly would swallow it
// and `manChoice` would stay 0.
TEST(LeagueObject, WithTheFlagSetNoPopUpOpensAndTheControllerAnswersAtOnce) {
  const Point slot = redSlot(2);
  LeagueWorld w(3, {{"msgs", 1}}, {app::ScriptEvent::press(1, slot.x, slot.y)});
  // These four checks read the state left by the room's creation, before any frame has run.
  EXPECT_EQ(w.ini().popUpState().post, 0);
  EXPECT_EQ(w.ini().popUpState().limite, 9) << "the page count is set all the same";
  EXPECT_EQ(w.ini().popUpState().message, 1);
  EXPECT_EQ(w.ini().text, "");
  w.frames(1);
  EXPECT_TRUE(w.spriteDraws("spr_Post", Layer::Gui).empty());
  EXPECT_EQ(w.get(racers::kChegada.name, "manChoice"), 1) << "the first press already bets";
}

struct PagerCase {
  int stage, pages;
};

class LeaguePager : public ::testing::TestWithParam<PagerCase> {};

// Frame 1 shows page 1, then every two frames make one turn. With 4 pages, turns 1 to 3 show pages
// 2 to 4, the flag is saved at turn 3 with the last page, and turn 4 closes the pop-up.
TEST_P(LeaguePager, TurnsPagesSavesTheFlagAtTheLastPageAndClosesAfterIt) {
  const auto [stage, pages] = GetParam();
  // One turn more than there are pages, so that the last two frames of the test send input to a
  // pop-up that is already closed.
  LeagueWorld w(stage, {{"msgs", 0}}, mixedTurns(pages + 1));
  const PopUp& popUp = *initialPopUp(stage);
  w.frames(1);
  ASSERT_EQ(w.ini().popUpState().post, 1);
  EXPECT_EQ(w.ini().text, popUp.text(1, common::Language::English, PagerPath::Press));
  // The flag is saved when the last page shows, not when it is closed. With a single page, that is
  // the moment the pop-up opens.
  EXPECT_EQ(w.file("msgs"), pages == 1 ? 1 : 0) << "a one-page pop-up is read at once";
  for (int turn = 1; turn <= pages; ++turn) {
    w.frames(2);
    const PopUpState& s = w.ini().popUpState();
    if (turn < pages) {
      EXPECT_EQ(s.post, 1) << "turn " << turn;
      EXPECT_EQ(s.message, turn + 1);
      EXPECT_EQ(w.file("msgs"), turn == pages - 1 ? 1 : 0) << "turn " << turn;
      EXPECT_EQ(w.get(racers::kChegada.name, "msgs"), turn == pages - 1 ? 1 : 0);
    } else {
      EXPECT_EQ(s.post, 0) << "closes at turn " << pages;
      EXPECT_EQ(w.file("msgs"), 1);
    }
  }
  // The surplus turn arrives here; it must neither reopen the pop-up nor start the pages over.
  w.frames(2);
  EXPECT_EQ(w.ini().popUpState().post, 0) << "a closed pop-up stays closed";
  EXPECT_TRUE(w.spriteDraws("spr_Post", Layer::Gui).empty());
}

// Page counts 1, 2, 3, 4, 8 and 9 are those of stages 4, 2, 7, 6, 1 and 3.
INSTANTIATE_TEST_SUITE_P(PageCounts, LeaguePager,
                         ::testing::Values(PagerCase{4, 1}, PagerCase{2, 2}, PagerCase{7, 3},
                                           PagerCase{6, 4}, PagerCase{1, 8}, PagerCase{3, 9}),
                         [](const auto& info) {
                           // The name is built from the page count alone, so two cases with the
                           // same count would clash even if their stages differ.
                           return "Pages" + std::to_string(info.param.pages);
                         });

// The two inputs are handled one after the other, not merged into one turn. From page 1 of 8 they
// lead to page 3; from page 1 of 2 the first shows page 2, which saves the flag, and the second
// closes the pop-up.
TEST(LeagueObject, APressAndEnterInOneFrameTurnTwoPages) {
  LeagueWorld eight(1, {},
                    {app::ScriptEvent::press(2, kEmptyScreen.x, kEmptyScreen.y),
                     app::ScriptEvent::keyPress(2, Key::Enter)});
  eight.frames(2);
  EXPECT_EQ(eight.ini().popUpState().message, 3);
  EXPECT_EQ(eight.ini().popUpState().post, 1);

  LeagueWorld two(2, {},
                  {app::ScriptEvent::press(2, kEmptyScreen.x, kEmptyScreen.y),
                   app::ScriptEvent::keyPress(2, Key::Enter)});
  two.frames(2);
  EXPECT_EQ(two.ini().popUpState().post, 0) << "shows the last page and closes";
  EXPECT_EQ(two.file("msgs"), 1);
}

struct PathCase {
  int idioma;
  // Any key other than Enter means a mouse press: the script never sends the key itself, so the
  // Space in the cases below is only a marker.
  Key pageEight;  // how page 8 is reached; Enter for every other page
  PagerPath path;
};

class StageThreePageEight : public ::testing::TestWithParam<PathCase> {};

TEST_P(StageThreePageEight, HasItsOwnTextOnlyWhenEnterShowsIt) {
  const auto [idioma, how, path] = GetParam();
  std::vector<app::ScriptEvent> script;
  // Six Enters in frames 2 to 7 lead from page 1 to page 7. The input of frame 8 therefore decides
  // how page 8 is reached, and the press of frame 9 shows page 9.
  for (long f = 2; f <= 7; ++f) script.push_back(app::ScriptEvent::keyPress(f, Key::Enter));
  if (how == Key::Enter)
    script.push_back(app::ScriptEvent::keyPress(8, Key::Enter));
  else
    script.push_back(app::ScriptEvent::press(8, kEmptyScreen.x, kEmptyScreen.y));
  script.push_back(app::ScriptEvent::press(9, kEmptyScreen.x, kEmptyScreen.y));
  LeagueWorld w(3, {{"idioma", idioma}}, script);
  const PopUp& popUp = *initialPopUp(3);
  const common::Language lang = common::languageOf(idioma);
  w.frames(8);
  ASSERT_EQ(w.ini().popUpState().message, 8);
  EXPECT_EQ(w.ini().text, popUp.text(8, lang, path));
  w.frames(1);
  // Page 9 was reached by a press, yet is compared with the Enter text, so the check fails if the
  // two paths ever differ on this page.
  EXPECT_EQ(w.ini().text, popUp.text(9, lang, PagerPath::Enter)) << "page 9 is one for both";
}

INSTANTIATE_TEST_SUITE_P(Paths, StageThreePageEight,
                         ::testing::Values(PathCase{1, Key::Enter, PagerPath::Enter},
                                           PathCase{0, Key::Enter, PagerPath::Enter},
                                           PathCase{1, Key::Space, PagerPath::Press},
                                           PathCase{0, Key::Space, PagerPath::Press}),
                         [](const auto& info) {
                           return std::string(info.param.idioma == 0 ? "Portuguese" : "English") +
                                  (info.param.path == PagerPath::Enter ? "ByEnter" : "ByPress");
                         });

// One input must not act twice: the press that closes the pop-up lands on a racer's slot, and
// Space arrives in the same frame. Both would have an effect if the controller already answered in
// the closing frame.
TEST(LeagueObject, TheClosingPressNeitherBetsNorLetsSpaceRestart) {
  const Point slot = redSlot(4);
  // Stage 4's single page: the first press on a racer's slot only closes it,
  // and Space in that frame does nothing; the next press bets.
  LeagueWorld w(
      4, {},
      {app::ScriptEvent::press(2, slot.x, slot.y), app::ScriptEvent::keyPress(2, Key::Space),
       app::ScriptEvent::release(3), app::ScriptEvent::press(4, slot.x, slot.y)});
  w.frames(2);
  EXPECT_EQ(w.ini().popUpState().post, 0);
  EXPECT_EQ(w.get(racers::kChegada.name, "manChoice"), 0);
  w.frames(2);
  // The count includes the first build of the room, so 1 means that it was never rebuilt.
  EXPECT_EQ(w.roomBuilds(), 1) << "no restart";
  EXPECT_EQ(w.get(racers::kChegada.name, "manChoice"), 1);
}

TEST(LeagueObject, ARestartAfterTheLastPageShowsNoPopUp) {
  // Stage 5 saves the flag as its one page opens; stage 2 when page 2 shows.
  for (int stage : {5, 2}) {
    std::vector<app::ScriptEvent> script;
    // One Enter per page, starting at frame 2, closes the pop-up: stage 5 needs only frame 2,
    // stage 2 needs frames 2 and 3. Space waits until frame 10, well after that.
    for (long f = 2; f <= 1 + initialPopUp(stage)->pageCount(); ++f)
      script.push_back(app::ScriptEvent::keyPress(f, Key::Enter));
    script.push_back(app::ScriptEvent::keyPress(10, Key::Space));
    LeagueWorld w(stage, {}, script);
    w.frames(9);
    ASSERT_EQ(w.ini().popUpState().post, 0);
    // Taken just before Space instead of assuming 1, because stage 2 may already have rebuilt
    // itself over equal picks.
    const int builds = w.roomBuilds();
    w.frames(1);
    EXPECT_EQ(w.roomBuilds(), builds + 1) << "Space restarted stage " << stage;
    EXPECT_EQ(w.ini().popUpState().post, 0);
    EXPECT_EQ(w.ini().text, "");
  }
}

// Focus, attraction, caution and intelligence must keep their defaults of 0, 10, 0 and 0, and no
// text drawn on screen may begin with one of their labels.
TEST(LeagueObject, EveryStageWritesItsRulesAndOnlySpeedAndLuck) {
  const int dirs[] = {3, 3, 4, 1, 3, 3, 3, 1, 2, 4};
  for (int stage = 1; stage <= 10; ++stage) {
    // The file starts with a `choice` of 5, which is not this league, so reading 1 afterwards
    // shows that the league object wrote its own number over it.
    LeagueWorld w(stage, {{"choice", 5}, {"msgs", 1}});
    EXPECT_EQ(w.get(racers::kChegada.name, "choice"), 1) << "stage " << stage;
    EXPECT_EQ(w.get(racers::kChegada.name, racers::kAttributeLevel.name), 1);
    EXPECT_EQ(w.get(racers::kChegada.name, "vencedor"), 1);
    EXPECT_EQ(w.get(racers::kChegada.name, racers::kStartHeading.name), dirs[stage - 1])
        << "stage " << stage;
    EXPECT_EQ(w.get(racers::kChegada.name, "decide"), 0);
    EXPECT_EQ(w.get(racers::kChegada.name, "cont"), racersOf(stage));
    w.frames(1);
    for (const engine::DrawCall& c : w.game().lastDraws()) {
      if (c.type != engine::DrawCall::Type::Text) continue;
      // rfind with position 0 can match only at the start of the text, so this is a prefix test:
      // it gives 0 for a text that begins with "FOC" and npos for one that has it further on.
      for (const char* hidden : {"FOC", "ATR", "CAU", "INT"})
        EXPECT_NE(c.text.rfind(hidden, 0), 0u) << "stage " << stage << " shows " << c.text;
    }
    for (int k = 1; k <= racersOf(stage); ++k) {
      const std::string racer(common::colour(k).object);
      EXPECT_GE(w.get(racer, "manSpeed"), 1) << racer << " stage " << stage;
      EXPECT_EQ(w.get(racer, "manFoco"), 0);
      EXPECT_EQ(w.get(racer, "manAtrat"), 10);
      EXPECT_EQ(w.get(racer, "manCaut"), 0);
      EXPECT_EQ(w.get(racer, "manInt"), 0);
    }
  }
}

TEST(LeagueObject, AStageOutsideTheLeagueSetsNothingAndDrawsNoPicture) {
  // The two values just outside the valid stages 1 to 10, one on each side.
  for (int fase : {0, 11}) {
    LeagueWorld w(fase);
    w.frames(1);
    // The league number is still written; what depends on the stage's table row, such as
    // `vencedor`, the page count and the racers' speed, stays at 0.
    EXPECT_EQ(w.get(racers::kChegada.name, "choice"), 1);
    EXPECT_EQ(w.get(racers::kChegada.name, racers::kStartHeading.name),
              stageMaze(kInitialLeague, 1).startHeading)
        << "the maze's start heading stands";
    EXPECT_EQ(w.get(racers::kChegada.name, "vencedor"), 0);
    EXPECT_EQ(w.ini().popUpState().post, 0);
    EXPECT_EQ(w.ini().popUpState().limite, 0);
    EXPECT_EQ(w.get("obj_BolaVermelha", "manSpeed"), 0);
    for (const engine::DrawCall& c : w.game().lastDraws())
      EXPECT_EQ(c.sprite.rfind("spr_Ini_Lab_", 0), std::string::npos) << c.sprite;
  }
}

// The twenty frames take each stage through its open pop-up, the wait for a bet and the start of
// the race, because the picture has to be drawn in all of these states.
TEST(LeagueObject, DrawsTheMazePictureInEveryFrameAtTheRoomsLowerLeftCorner) {
  for (int stage = 1; stage <= 10; ++stage) {
    const Point slot = redSlot(racersOf(stage));
    std::vector<app::ScriptEvent> script{app::ScriptEvent::keyPress(2, Key::Enter)};
    // Together with frame 2 this makes eleven Enters, enough for the longest pop-up met in these
    // tests: the nine pages of stage 3 close at frame 10. Shorter ones get Enters after closing,
    // before the bet at frame 14 and the start at 16.
    for (long f = 3; f <= 12; ++f) script.push_back(app::ScriptEvent::keyPress(f, Key::Enter));
    script.push_back(app::ScriptEvent::press(14, slot.x, slot.y));
    script.push_back(app::ScriptEvent::press(16, kStartButton.x, kStartButton.y));
    LeagueWorld w(stage, {}, script);
    const std::string picture = stageMaze(kInitialLeague, stage).picture;
    for (int f = 1; f <= 20; ++f) {
      w.frames(1);
      const auto draws = w.spriteDraws(picture, Layer::Room);
      // Exactly one draw, so that neither a missing nor a doubled picture passes; the assertion
      // also guards the indexing below.
      ASSERT_EQ(draws.size(), 1u) << "stage " << stage << " frame " << f;
      EXPECT_EQ(draws[0].x, 0);
      EXPECT_EQ(draws[0].y, w.rt().roomHeight());
      EXPECT_EQ(draws[0].frame, 0);
    }
    // Proves that the script did reach the race; without it, the loop could pass on a stage that
    // sat behind its pop-up throughout.
    EXPECT_EQ(w.get(racers::kChegada.name, racers::kRaceStart.name), 1)
        << "stage " << stage << " was raced";
  }
}

// Equal picks rebuild the room. Headless runs take every reseed from one fixed
// sequence, so the rebuilt room draws afresh and the race starts on different
// pairs after a few builds.
TEST(StageTwo, EqualPicksRebuildTheRoomUntilThePairsDiffer) {
  int rebuilt = 0;
  // No input is scripted, so any build after the first comes from the room itself, and the pop-up
  // must still be open on its first page's unsaved flag.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    LeagueWorld w(2, {}, {}, seed);
    w.frames(30);
    const int builds = w.roomBuilds();
    // A bound on the rebuilding: a room that kept drawing equal picks would go on building through
    // the 30 frames.
    EXPECT_LT(builds, 12) << "seed " << seed;
    // Counts the seeds that rebuilt at least once, not the number of rebuilds: a seed with 4
    // builds adds 1, a seed with a single build adds 0.
    rebuilt += builds > 1;
    const double speeds[] = {w.get("obj_BolaVermelha", "manSpeed"),
                             w.get("obj_BolaAzul", "manSpeed")};
    EXPECT_NE(speeds[0], speeds[1]) << "seed " << seed;
    EXPECT_NE(w.file("msgs"), 1) << "nothing is saved on the way";
    EXPECT_EQ(w.ini().popUpState().post, 1);
  }
  EXPECT_GT(rebuilt, 0) << "no seed drew equal picks: the rebuild went untested";
}

}  // namespace
}  // namespace leagues::testing
