// What lies over what in the screen layer: the joystick's rings never cross a
// panel drawn there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/leagues.h"
#include "race_harness.h"
#include "racers/stage_kinds.h"

namespace race::testing {
namespace {

using engine::DrawCall;

// Positions in the last frame's screen-layer drawings: the joystick's rings
// (the only circles there) and the sprites of the panels.
struct GuiOrder {
  long lastRing = -1;
  std::vector<long> panels;
};

GuiOrder guiOrder(const std::vector<DrawCall>& draws, const std::vector<std::string>& panels) {
  GuiOrder order;
  for (long i = 0; i < static_cast<long>(draws.size()); ++i) {
    const DrawCall& d = draws[static_cast<std::size_t>(i)];
    if (d.layer != engine::Layer::Gui) continue;
    if (d.type == DrawCall::Type::Circle) order.lastRing = i;
    if (d.type != DrawCall::Type::Sprite) continue;
    for (const std::string& p : panels)
      if (d.sprite == p) order.panels.push_back(i);
  }
  return order;
}

void expectJoystickBeneath(const RaceGame& g, const std::vector<std::string>& panels) {
  const GuiOrder order = guiOrder(g.draws(), panels);
  ASSERT_GE(order.lastRing, 0) << "the joystick is drawn";
  ASSERT_EQ(order.panels.size(), panels.size()) << "every panel is drawn once";
  for (long panel : order.panels) EXPECT_LT(order.lastRing, panel);
}

TEST(ScreenLayer, TheJoystickLiesBeneathTheResults) {
  Stage s;
  RaceGame g(s);
  g.click(2, 957, 390).click(3, 40, 100).start();
  g.runToRaceEnd();
  ASSERT_EQ(g.chegada().record.fim, 1);
  expectJoystickBeneath(g, {"spr_Rectangle"});
}

// The real league object and attribute box, with the Initial league's first
// tutorial page open and the box's panel opened by a press.
TEST(ScreenLayer, TheJoystickLiesBeneathATutorialPageAndABoxPanel) {
  Stage s;
  engine::RoomData room;
  room.name = "room_ScreenLayer";
  room.width = 1280;
  room.height = 720;
  room.instances = {{"obj_BolaVermelha", 100, 300, {}},
                    {"obj_BolaAzul", 100, 340, {}},
                    {racers::kChegada.name, 600, 300, {}},
                    {racers::kMix.name, 400, 300, {}},
                    {racers::kGOD.name, 640, 360, {}},
                    {racers::kJoy.name, 0, 0, {}},
                    {std::string(common::leagueOf(1)->object), 0, 0, {}}};
  s.room = room;
  RaceGame g(s, {{"choice", 1}, {"fase", 1}, {"msgs", 0}});
  g.click(2, 410, 310).start();
  g.runTo(2);
  expectJoystickBeneath(g, {"spr_Post", "spr_Mapa"});
}

}  // namespace
}  // namespace race::testing
