/*
 * Checks what presses do before and just after the start of a race: choosing a racer by its slot,
 * pressing start with or without a bet, and the notices that hold either back. Presses are
 * scheduled by frame before the game runs; runTo then stops at the frame whose effect is to be
 * read. The outcome is taken from the race controller, the camera target, the racers' depths and
 * the sounds of single frames. Order matters throughout, since one press can close a notice that
 * the next one would have met.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/colours.h"
#include "common/heading.h"
#include "engine/named_fields.h"
#include "race/upper_fields.h"
#include "race_harness.h"
#include "racers/obj_bola.h"
#include "racers/obj_shadow.h"
#include "racers/stage_kinds.h"
#include "tests/support/field_of.h"

namespace race::testing {
namespace {

// Press area of one racer. layout is the number of racers in the stage, colour the racer's number,
// and the two corners belong to the area.
struct SlotBox {
  int layout, colour;
  double x1, y1, x2, y2;
};

// The boxes are 120 wide with two racers and 60 with four or eight. The gaps between them are
// wider than the one pixel by which the probes miss, so a near miss cannot land in a neighbour.
const SlotBox kSlots[] = {
    {2, 1, 897, 330, 1017, 450},  {2, 2, 897, 550, 1017, 670},  {4, 1, 874, 360, 934, 420},
    {4, 2, 1089, 360, 1149, 420}, {4, 3, 874, 580, 934, 640},   {4, 4, 1089, 580, 1149, 640},
    {8, 5, 874, 305, 934, 365},   {8, 4, 874, 415, 934, 475},   {8, 6, 874, 525, 934, 585},
    {8, 7, 874, 635, 934, 695},   {8, 1, 1089, 305, 1149, 365}, {8, 3, 1089, 415, 1149, 475},
    {8, 2, 1089, 525, 1149, 585}, {8, 8, 1089, 635, 1149, 695},
};

struct Probe {
  const char* where;
  double x, y;
  bool hits;
};

// Nine points for one box: centre, two corners, two edges and four misses one pixel outside. The
// box {2, 1, 897, 330, 1017, 450} has its centre at (957, 390), the point other tests press to bet
// on RED.
std::vector<Probe> probesOf(const SlotBox& b) {
  const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
  return {
      {"centre", cx, cy, true},
      {"top-left corner", b.x1, b.y1, true},
      {"bottom-right corner", b.x2, b.y2, true},
      {"left edge", b.x1, cy, true},
      {"right edge", b.x2, cy, true},
      {"one left", b.x1 - 1, cy, false},
      {"one right", b.x2 + 1, cy, false},
      {"one above", cx, b.y1 - 1, false},
      {"one below", cx, b.y2 + 1, false},
  };
}

TEST(RacerSlots, EveryBoxEdgeOfEveryLayout) {
  for (const SlotBox& b : kSlots) {
    for (const Probe& p : probesOf(b)) {
      // The slots must stay in place under both values of this setting.
      for (int idioma : {0, 1}) {
        Stage s;
        s.racers = b.layout;
        // A new game for each probe, so that a bet from an earlier hit cannot make a miss look
        // like a hit.
        RaceGame g(s, {{"idioma", static_cast<double>(idioma)}});
        g.click(2, p.x, p.y).start().runTo(2);
        ObjChegada& c = g.chegada();
        // A miss leaves the choice at 0, which stands for no bet.
        const int expected = p.hits ? b.colour : 0;
        EXPECT_EQ(c.bet.manChoice, expected) << b.layout << "/" << b.colour << " " << p.where;
        if (p.hits) {
          EXPECT_EQ(c.bet.bolaEscolhida, common::racerObject(b.colour));
          EXPECT_EQ(c.bet.sprEscolhida, common::colour(b.colour).ball);
          EXPECT_EQ(g.rt().cameraTarget().kind, common::racerObject(b.colour));
          engine::Instance* r = g.rt().first(std::string(common::colour(b.colour).object));
          EXPECT_EQ(r->depth, -4);
        }
      }
    }
  }
}

TEST(RacerSlots, OthersOfTheLayoutGoJustBelowThePressedOne) {
  Stage s;
  s.racers = 4;
  RaceGame g(s);
  g.click(2, 1119, 610).start().runTo(2);  // GREEN
  for (int i = 1; i <= 4; ++i) {
    engine::Instance* r = g.rt().first(std::string(common::colour(i).object));
    // The pressed racer goes to -4 and the others to -3, one step apart.
    EXPECT_EQ(r->depth, i == 4 ? -4 : -3) << i;
  }
}

struct StartCase {
  int racers;
};

TEST(Start, HeadsEveryRacerAlongTheStageHeadingAndReleasesThem) {
  for (int racers : {2, 4, 8}) {
    for (int dir : {1, 2, 3, 4}) {
      Stage s;
      s.racers = racers;
      s.league.dir = dir;
      // Starts with a panel open, so that the check of kBoxClicked further down shows the start
      // closing it.
      s.withBox = true;
      RaceGame g(s);
      // The slots move with the layout, so the point does too. It bets on RED with two or four
      // racers and on colour 5 with eight; which one does not matter here, but without a bet the
      // race would not start.
      g.click(2, racers == 2 ? 957 : 904, racers == 8 ? 335 : 390).click(3, 40, 100);
      g.start().runTo(3);
      ObjChegada& c = g.chegada();
      EXPECT_EQ(c.bet.started, 1);
      EXPECT_EQ(c.bet.start, 1);
      for (int i = 1; i <= racers; ++i) {
        engine::Instance* r = g.rt().first(std::string(common::colour(i).object));
        EXPECT_EQ(testsupport::fieldOf(*r, "pos"), dir) << racers << " " << i;
        EXPECT_DOUBLE_EQ(r->direction, common::headingAngle(dir));
        EXPECT_GT(r->speed, 0);
      }
      EXPECT_EQ(engine::read(g.rt(), kBoxClicked), 0) << "open panels close";
      // Just the start's own click may sound in this frame, whatever the number of racers
      // released.
      const auto sounds = g.soundsAt(3);
      ASSERT_EQ(sounds.size(), 1u);
      EXPECT_EQ(sounds[0].sound, "snd_Click");
      EXPECT_EQ(sounds[0].priority, 1);
    }
  }
}

TEST(Start, WithoutABetOpensTheNoticeSilently) {
  RaceGame g(Stage{});
  // Presses the start button with no racer chosen.
  g.click(2, 40, 100).start().runTo(2);
  EXPECT_EQ(g.chegada().bet.noEscolheu, 1);
  EXPECT_EQ(g.chegada().bet.started, 0);
  EXPECT_TRUE(g.soundsAt(2).empty());
  EXPECT_EQ(g.guiSprites("spr_Neblina").size(), 1u);
  EXPECT_EQ(g.guiSprites("spr_Post").size(), 1u);
  EXPECT_EQ(g.guiSprites("spr_Btn_Start").size(), 1u);
  bool noticeText = false;
  // Looks through the texts for the notice by wording and x position; the flag stays set once one
  // matches.
  for (const auto& t : g.guiTexts()) noticeText |= t.text == "BET ON A RACER!!!" && t.x == 485;
  EXPECT_TRUE(noticeText);
}

TEST(Start, NoticeTakesOnePressToCloseAndStartKeepsItOpen) {
  RaceGame g(Stage{});
  // Frames 4 and 6 press the same slot. The first press is used up by closing the notice and the
  // second places the bet.
  g.click(2, 40, 100).click(4, 957, 390).click(6, 957, 390).start().runTo(4);
  EXPECT_EQ(g.chegada().bet.noEscolheu, 0);
  EXPECT_EQ(g.chegada().bet.manChoice, 0) << "the press only closes the notice";
  g.runTo(6);
  EXPECT_EQ(g.chegada().bet.manChoice, 1);

  RaceGame again(Stage{});
  // The second press on start comes while the notice is open and there is still no bet, so the
  // frame must end with it open.
  again.click(2, 40, 100).click(4, 40, 100).start().runTo(4);
  EXPECT_EQ(again.chegada().bet.noEscolheu, 1);
}

TEST(Start, BesideTheButtonDoesNothing) {
  // Points below, far below, to the right and to the left of the button.
  const std::pair<double, double> points[] = {{40, 132}, {40, 300}, {72, 100}, {10, 100}};
  for (auto [x, y] : points) {
    RaceGame g(Stage{});
    // A bet is placed first, so a press wrongly taken for the button would start the race and show
    // in started.
    g.click(2, 957, 390).click(3, x, y).start().runTo(3);
    EXPECT_EQ(g.chegada().bet.started, 0) << x << "," << y;
    EXPECT_EQ(g.chegada().bet.noEscolheu, 0);
  }
}

TEST(Start, DecideStageWaitsForTheConfirmedPool) {
  Stage s;
  s.racers = 8;
  s.league.decide = 1;
  s.league.decidePoints = 20;
  s.league.complex = 4;
  RaceGame g(s);
  // Presses start, bets on RED, then presses start again. The pool of 20 is not confirmed, so
  // neither press on start may open the notice or begin the race, bet or no bet.
  g.click(2, 40, 100).click(3, 1119, 335).click(4, 40, 100).start().runTo(4);
  EXPECT_EQ(g.chegada().bet.noEscolheu, 0);
  EXPECT_EQ(g.chegada().bet.started, 0);
  EXPECT_TRUE(g.soundsAt(2).empty());
  EXPECT_TRUE(g.soundsAt(4).empty());
}

TEST(Start, AfterTheStartASlotPressFollowsButKeepsTheBet) {
  Stage s;
  s.racers = 4;
  RaceGame g(s);
  // Bets on RED, starts, presses GREEN's slot and then the start button once more.
  g.click(2, 904, 390).click(3, 40, 100).click(5, 1119, 610).click(6, 40, 100);
  g.start().runTo(6);
  ObjChegada& c = g.chegada();
  EXPECT_EQ(c.bet.manChoice, 1);
  EXPECT_EQ(c.bet.sprEscolhida, "spr_BolaVermelha");
  // Camera and depth follow GREEN while the bet above stays with RED: after the start a slot
  // chooses whom to watch.
  EXPECT_EQ(g.rt().cameraTarget().kind, common::racerObject(4));
  engine::Instance* green = g.rt().first("obj_BolaVerde");
  EXPECT_EQ(green->depth, -4);
  EXPECT_EQ(g.soundsAt(5).size(), 1u);
  EXPECT_TRUE(g.soundsAt(6).empty()) << "a second start does nothing";
}

TEST(Start, TutorialPopUpHoldsEverythingButTheGoalCopy) {
  Stage s;
  s.league.post = 1;
  s.league.vencedor = 1;
  RaceGame g(s);
  // The press in frame 2 goes to the pop-up and places no bet. The same point in frame 4 does, and
  // the start in frame 5 then works.
  g.click(2, 957, 390).click(4, 957, 390).click(5, 40, 100).start().runTo(2);
  EXPECT_EQ(g.chegada().bet.manChoice, 0);
  // The winning place is copied to the display even while the pop-up holds back the presses.
  EXPECT_EQ(g.chegada().hud.vencedorTest, 1);
  EXPECT_NE(g.rt().cameraTarget().kind, common::racerObject(1));
  g.runTo(5);
  EXPECT_EQ(g.chegada().bet.manChoice, 1);
  EXPECT_EQ(g.chegada().bet.started, 1);
}

TEST(Start, DecideAtLevelFiveSetsEveryThreshold) {
  Stage s;
  s.racers = 8;
  s.league.decide = 1;
  s.league.decidePoints = 0;  // confirmable at once
  s.league.complex = 5;
  RaceGame g(s);
  // Bet RED, edit (a pool of 0 confirms in the same press), start.
  g.click(2, 1119, 335).click(3, 880, 90).click(4, 40, 100).start().runTo(4);
  // Checked before the start, because a stage of this kind does not start until its pool is
  // confirmed.
  ASSERT_EQ(g.chegada().editor.confirmDecide, 1);
  ASSERT_EQ(g.chegada().bet.started, 1);
  engine::Instance* red = g.rt().first("obj_BolaVermelha");
  EXPECT_EQ(testsupport::fieldOf(*red, "manInt"), 1);
  EXPECT_EQ(testsupport::fieldOf(*red, "limit"), 10);
}

}  // namespace
}  // namespace race::testing

namespace race::testing {
namespace {

// A racer under a bridge stays drawn under it; the bridge keeps the depth it
// gives the racer back as it comes out.
TEST(RacerSlots, RacerUnderABridgeKeepsItsDepthAndTheBridgeStoresTheNewOne) {
  Stage s;
  s.racers = 8;
  engine::RoomData room = stageRoom(s);
  // Adds the bridge object at position 9, which needs at least nine instances in the room already.
  room.instances.insert(room.instances.begin() + 9, {racers::ObjShadow::kKind, 1500, 900, {}});
  s.room = room;
  RaceGame g(s);
  g.click(3, 1119, 555).click(5, 1119, 335).start().runTo(2);  // BLUE, then RED
  auto* blue = static_cast<racers::ObjBola*>(g.rt().first("obj_BolaAzul"));
  // Puts BLUE under the bridge by hand between frames 2 and 3, so the press of frame 3 finds it
  // there.
  blue->shadow = 1;
  blue->depth = -1;
  g.runTo(3);
  auto* store = g.rt().first<racers::ObjShadow>();
  EXPECT_EQ(blue->depth, -1);
  // The depth a pressed racer would take goes to the store and leaves the drawn one alone. Entries
  // are indexed by colour number minus one, so BLUE, colour 2, is entry 1.
  EXPECT_EQ(store->depthOf[1], -4);
  EXPECT_EQ(g.rt().first("obj_BolaVermelha")->depth, -3);
  g.runTo(5);
  EXPECT_EQ(blue->depth, -1);
  // RED's press in frame 5 moves BLUE back among the others, again in the store alone: it will
  // come out at -3, not -4.
  EXPECT_EQ(store->depthOf[1], -3);
  EXPECT_EQ(g.rt().first("obj_BolaVermelha")->depth, -4);
}

}  // namespace
}  // namespace race::testing
