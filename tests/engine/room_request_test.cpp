// Room changes, restarts and the game's end, asked for from inside handlers.

#include <sstream>

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

TEST(RoomRequest, TakesEffectAfterTheWholeFrameAndTheLastRequestWins) {
  World w;
  w.rooms.add(room("room_B", {place("obj_Other", 0, 0, {{"tag", "b"}})}));
  w.rooms.add(room("room_C", {place("obj_Other", 0, 0, {{"tag", "c"}})}));
  w.on("a", "step", [](Probe& p) {
    p.rt().gotoRoom("room_B");
    p.value = 1;  // the handler goes on after asking
    p.rt().gotoRoom("room_C");
  });
  w.start(room("room_A", {place("obj_Probe", 0, 0, {{"tag", "a"}}),
                          place("obj_Probe", 0, 0, {{"tag", "a2"}})}));
  w.log.clear();
  w.frame();
  // The rest of the frame ran in room_A, drawing included.
  EXPECT_EQ(w.log, (Strings{"a.step", "a2.step", "a.draw", "a2.draw", "a.drawGui", "a2.drawGui",
                            "obj_Other.create"}));
  EXPECT_EQ(w.rt().lastFrameDraws().size(), 0u);  // probes log instead of drawing
  EXPECT_EQ(w.rt().roomName(), "room_C");
  ASSERT_EQ(w.rt().roomChanges().size(), 2u);
  EXPECT_EQ(w.rt().roomChanges()[1].frame, 1);
  EXPECT_EQ(w.rt().roomChanges()[1].room, "room_C");
  EXPECT_EQ(w.probe("c").kindName(), "obj_Other");
}

// A room the game must go to and cannot enter leaves it nowhere to go: said
// once, the game ends through its close handlers, and no later request of the
// frame takes the place of the end.
TEST(RoomRequest, ARoomThatCannotBeEnteredIsSaidOnceAndEndsTheGame) {
  World w;
  w.rooms.add(room("room_B", {}));
  w.on("a", "step", [](Probe& p) {
    p.rt().gotoRoom("room_B");
    p.rt().gotoRoom("room_Nowhere");
    p.rt().gotoRoom("room_B");
    p.rt().restartRoom();
  });
  w.start(room("room_A", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  w.log.clear();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(w.frame());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "pardelume: the game cannot show its next screen: the game's data lacks its room, "
            "room_Nowhere. The game's data is incomplete: reinstall or rebuild the game.\n");
  EXPECT_TRUE(w.rt().failed());
  EXPECT_EQ(w.rt().roomName(), "room_A");
  EXPECT_EQ(w.log.back(), "a.gameClose");
}

// Asked for only when it can be built, a room that cannot changes nothing and
// says nothing: the caller tells the player.
TEST(RoomRequest, ARoomAskedForIfBuildableGivesWhyItIsNot) {
  World w;
  w.rooms.add(room("room_B", {}));
  w.rooms.add(room("room_Broken", {place("obj_Nope", 0, 0, {})}));
  std::optional<engine::RoomProblem> missing, broken;
  w.on("a", "step", [&](Probe& p) {
    p.rt().gotoRoom("room_B");
    missing = p.rt().gotoRoomIfBuildable("room_Nowhere");
    broken = p.rt().gotoRoomIfBuildable("room_Broken");
  });
  w.start(room("room_A", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(w.frame());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(missing && broken);
  EXPECT_EQ(missing->what, engine::RoomProblem::What::NoRoom);
  EXPECT_EQ(broken->technical(), "room room_Broken: unknown kind obj_Nope");
  EXPECT_FALSE(w.rt().failed());
  EXPECT_EQ(w.rt().roomName(), "room_B");  // the request before them stands
}

TEST(RoomRequest, RestartMakesTheRoomAnewAndIsRecorded) {
  World w;
  w.on("a", "step", [](Probe& p) {
    p.value += 1;
    if (p.rt().frameNumber() == 2) p.rt().restartRoom();
  });
  w.start(room("room_A", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  w.frame();
  w.frame();
  EXPECT_EQ(w.probe("a").value, 0);  // a new instance
  w.frame();
  EXPECT_EQ(w.probe("a").value, 1);
  const auto& changes = w.rt().roomChanges();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].frame, 0);
  EXPECT_EQ(changes[1].frame, 2);
  EXPECT_EQ(changes[1].room, "room_A");
}

// A game in a window may run for days: without a dump to write, it records
// neither room changes nor sounds.
TEST(RoomRequest, RecordsAreKeptOnlyWhenAsked) {
  for (const bool keep : {true, false}) {
    World w;
    w.options.keepLogs = keep;
    w.on("a", "step", [](Probe& p) {
      p.rt().audio().play("snd_Click", 1, false);
      p.rt().restartRoom();
    });
    w.start(room("room_A", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
    for (int i = 0; i < 5; ++i) w.frame();
    EXPECT_EQ(w.rt().roomChanges().size(), keep ? 6u : 0u) << keep;
    EXPECT_EQ(w.rt().audio().log().size(), keep ? 5u : 0u) << keep;
  }
}

TEST(RoomRequest, GameEndRunsGameCloseInCreationOrderThenStops) {
  for (const char* how : {"request", "window", "now"}) {
    World w;
    if (std::string(how) == "request")
      w.on("b", "step", [](Probe& p) {
        p.rt().endGame();
        p.rt().restartRoom();  // ...but a later request wins
        p.rt().endGame();
      });
    if (std::string(how) == "window") w.events.frames[1].closeRequested = true;
    w.start(room(
        "r", {place("obj_Probe", 0, 0, {{"tag", "a"}}), place("obj_Other", 0, 0, {{"tag", "b"}})}));
    w.log.clear();
    if (std::string(how) == "now") {
      w.rt().endGameNow();
      EXPECT_EQ(w.log, (Strings{"a.gameClose", "b.gameClose"}));
    } else {
      EXPECT_FALSE(w.frame()) << how;
      EXPECT_EQ(w.log, (Strings{"a.step", "b.step", "a.draw", "b.draw", "a.drawGui", "b.drawGui",
                                "a.gameClose", "b.gameClose"}))
          << how;
    }
    EXPECT_TRUE(w.rt().ended());
    w.log.clear();
    EXPECT_FALSE(w.frame());
    EXPECT_TRUE(w.log.empty()) << how;
  }
}

}  // namespace
}  // namespace enginetest
