// A stage room that cannot be built is treated as one that is not there: the
// player is told and stays on the selection screen.

#include <gtest/gtest.h>

#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

constexpr double kInitialPanelX = 220, kPanelY = 360;

struct BrokenRoom {
  const char* name;
  engine::RoomData room;
  const char* says;
};

engine::RoomData stageOne(std::string follow, engine::InstanceSpec spec) {
  engine::RoomData room;
  room.name = "room_Ini_01";
  room.follow = std::move(follow);
  room.instances.push_back(std::move(spec));
  return room;
}

TEST(BrokenStage, ThePlayerStaysOnTheSelectionScreen) {
  const BrokenRoom cases[] = {
      {"UnknownKind", stageOne("", {"obj_Nope", 0, 0, {}}),
       "room room_Ini_01: unknown kind obj_Nope"},
      {"UnknownFollowedKind", stageOne("obj_Nope", {"obj_Ini", 0, 0, {}}),
       "room room_Ini_01 follows unknown kind obj_Nope"},
      {"MissingSprite", stageOne("", {"obj_Ini", 0, 0, {{"sprite", "spr_Nope"}}}),
       "room room_Ini_01: obj_Ini needs sprite spr_Nope"},
  };
  for (const BrokenRoom& c : cases) {
    ScreenRun run("room_SelectFases");
    run.room(c.room);
    run.press(1, kInitialPanelX, kPanelY);
    testing::internal::CaptureStderr();
    run.frames(3);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(run.ended()) << c.name;
    EXPECT_EQ(run.room(), "room_SelectFases") << c.name;
    EXPECT_NE(err.find("cannot enter room_Ini_01: " + std::string(c.says)), std::string::npos)
        << c.name << ": " << err;
    EXPECT_NE(err.find("staying in room_SelectFases"), std::string::npos) << c.name << ": " << err;
  }
}

}  // namespace
}  // namespace frontend_test
