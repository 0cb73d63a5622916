/*
 * Plays scripted presses on rooms with boxes and checks which panel is open, what it draws and how
 * the start of the race affects it. The presses are tied to frame numbers, so a test has to run
 * exactly as many frames as its script expects. Open panels are seen through the box's clicked
 * field and depth, and their contents through the draw calls of the last frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/box_panel.h"
#include "devices/obj_mix.h"
#include "race/upper_fields.h"
#include "racers/stage_kinds.h"
#include "tests/devices/device_world.h"

namespace devices {
namespace {

using testing::DeviceWorld;
using testing::place;

// Two boxes, A and B, and room to press on empty ground.
constexpr double kAx = 112, kAy = 112, kBx = 312, kBy = 112, kEmpty = 700;

// Turns frame and point pairs into script events. A press in frame 2 is released in frame 3, so
// two presses must lie at least two frames apart to have the release between them.
std::vector<app::ScriptEvent> presses(
    const std::vector<std::pair<long, std::pair<double, double>>>& at) {
  std::vector<app::ScriptEvent> script;
  for (const auto& [frame, point] : at) {
    script.push_back(app::ScriptEvent::press(frame, point.first, point.second));
    script.push_back(app::ScriptEvent::release(frame + 1));
  }
  return script;
}

// The order matters: the first box is instance 0 and the second is instance 1 in the checks below.
std::vector<engine::InstanceSpec> twoBoxes() {
  return {place(ObjMix::kKind, 100, 100), place(ObjMix::kKind, 300, 100)};
}

// The clicked fields expected of boxes A and B once the given frame has run.
struct PanelStep {
  long frame;
  int aOpen, bOpen;
};

TEST(BoxPanel, OpensClosesAndMovesWithPresses) {
  DeviceWorld w({{"choice", 3}, {"fase", 4}}, twoBoxes(),
                presses({{2, {kAx, kAy}},
                         {4, {kEmpty, kEmpty}},  // empty ground closes A
                         {6, {kAx, kAy}},
                         {8, {kAx, kAy}},  // A itself closes A
                         {10, {kAx, kAy}},
                         {12, {kBx, kBy}}}));  // B takes the panel from A
  // Frames 3 and 13 carry only a release, and show that letting go does not close the panel.
  const PanelStep expected[] = {{1, 0, 0}, {2, 1, 0},  {3, 1, 0},  {4, 0, 0}, {6, 1, 0},
                                {8, 0, 0}, {10, 1, 0}, {12, 0, 1}, {13, 0, 1}};
  long done = 0;
  for (const PanelStep& s : expected) {
    // frames takes a number of frames to run, not a target, so the step from frame 4 to frame 6
    // runs two.
    w.frames(static_cast<int>(s.frame - done));
    done = s.frame;
    EXPECT_EQ(w.get(ObjMix::kKind, race::kBoxClicked.name, 0), s.aOpen) << "frame " << s.frame;
    EXPECT_EQ(w.get(ObjMix::kKind, race::kBoxClicked.name, 1), s.bOpen) << "frame " << s.frame;
  }
  // A was open before, so this also shows that a box gets its usual depth back once it loses the
  // panel.
  EXPECT_EQ(w.of(ObjMix::kKind, 0).depth, ObjMix::kDepth);
  EXPECT_EQ(w.of(ObjMix::kKind, 1).depth, ObjMix::kOpenDepth);
}

TEST(BoxPanel, DrawsTheRowOverItsBackground) {
  // idioma 1 selects the English labels, as in SPE and LUC.
  DeviceWorld w({{"choice", 3}, {"fase", 4}, {"idioma", 1}}, twoBoxes(),
                presses({{1, {kAx, kAy}}}));
  w.frames(1);
  bool background = false;
  std::vector<std::pair<std::string, double>> lines;
  for (const engine::DrawCall& call : w.draws()) {
    if (call.layer != engine::Layer::Gui) continue;
    if (call.type == engine::DrawCall::Type::Sprite && call.sprite == ObjMix::kPanelSprite)
      background = call.x == 640 && call.y == 170 && call.frame == 0;
    // Only texts at the panel's own x are collected, which keeps other text of the Gui layer out
    // of the comparison.
    if (call.type == engine::DrawCall::Type::Text && call.x == kPanelLineX)
      lines.emplace_back(call.text, call.y);
  }
  EXPECT_TRUE(background);
  const std::vector<std::pair<std::string, double>> want = {
      {"SPE + 1", 110}, {"LUC - 1", 150}, {"FOC + 3", 190}, {"ATR + 1", 230}};
  // The same four lines as league 3, stage 4, box 1 in the league tables, so the box placed first
  // shows the row of box 1.
  EXPECT_EQ(lines, want);
}

TEST(BoxPanel, ABoxWithoutARowDrawsItsBackgroundAlone) {
  // League 1, stage 1 has no row for box 1, yet the press must still open the panel.
  DeviceWorld w({{"choice", 1}, {"fase", 1}}, twoBoxes(), presses({{1, {kAx, kAy}}}));
  w.frames(1);
  int sprites = 0, texts = 0;
  for (const engine::DrawCall& call : w.draws()) {
    if (call.layer != engine::Layer::Gui) continue;
    // Each comparison adds 0 or 1, so a background drawn twice would fail as well.
    sprites += call.type == engine::DrawCall::Type::Sprite && call.sprite == ObjMix::kPanelSprite;
    texts += call.type == engine::DrawCall::Type::Text && call.x == kPanelLineX;
  }
  EXPECT_EQ(sprites, 1);
  EXPECT_EQ(texts, 0);
}

TEST(BoxPanel, PressesDoNothingOnceTheRaceHasStarted) {
  auto room = twoBoxes();
  // The controller is placed ahead of the boxes with its start field already 1, so the race is
  // running before the press in frame 1.
  room.insert(room.begin(),
              place(racers::kChegada.name, 1100, 600, {{racers::kRaceStart.name, "1"}}));
  DeviceWorld w({}, room, presses({{1, {kAx, kAy}}}));
  // The second frame would show a panel that opened one frame late.
  w.frames(2);
  EXPECT_EQ(w.get(ObjMix::kKind, race::kBoxClicked.name), 0);
  EXPECT_EQ(w.get(ObjMix::kKind, "cont"), 0);
  EXPECT_EQ(w.of(ObjMix::kKind).depth, ObjMix::kDepth);
}

TEST(BoxPanel, TellsTheRaceControllerTheRoomHasBoxes) {
  // No frame is run in either room, so the controller's mix has to be set while the game starts.
  DeviceWorld with({}, {place(racers::kChegada.name, 1100, 600), place(ObjMix::kKind, 100, 100)});
  EXPECT_EQ(with.get(racers::kChegada.name, "mix"), 1);
  DeviceWorld without({}, {place(racers::kChegada.name, 1100, 600)});
  EXPECT_EQ(without.get(racers::kChegada.name, "mix"), 0);
}

// A box under the start button: the press opens its panel and starts the
// race, and the start closes every panel.
TEST(BoxPanel, TheStartClosesEveryPanel) {
  // The box stands exactly at the point of the second press, so that press reaches both the box
  // and the start button. The press on the red slot has to come first, in frame 1.
  constexpr double kRedSlotX = 957, kRedSlotY = 390, kStartX = 41, kStartY = 101;
  DeviceWorld w({},
                {place(testing::kRed, 600, 600), place(testing::kBlue, 700, 600),
                 place(racers::kChegada.name, 1100, 650), place(ObjMix::kKind, kStartX, kStartY)},
                presses({{1, {kRedSlotX, kRedSlotY}}, {3, {kStartX, kStartY}}}));
  w.frames(3);
  // If the race did not start, the closed panel below would prove nothing, so the test stops here.
  ASSERT_EQ(w.get(racers::kChegada.name, racers::kRaceStart.name), 1);
  EXPECT_EQ(w.get(ObjMix::kKind, race::kBoxClicked.name), 0);
  // The clicked field is already 0 in the frame of the start, while the depth is checked one frame
  // later.
  w.frames(1);
  EXPECT_EQ(w.of(ObjMix::kKind).depth, ObjMix::kDepth);
}

}  // namespace
}  // namespace devices
