// Drawing: the order of the room layer, the layers, the drawing state that
// outlives rooms, and the sound log.

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

using engine::DrawCall;

// Each instance's x serves as its identity in the expected order. Depth 5 comes first, then the
// two at depth 0 as created, then -4; the instance at x 4 shares the highest depth but is hidden,
// so four draws remain.
TEST(Draw, RoomLayerIsHigherDepthFirstThenCreationOrderAndSkipsHidden) {
  World w;
  w.start(room(
      "r", {place("obj_Plain", 1, 0, {{"depth", "0"}}), place("obj_Plain", 2, 0, {{"depth", "5"}}),
            place("obj_Plain", 3, 0, {{"depth", "0"}}),
            place("obj_Plain", 4, 0, {{"depth", "5"}, {"visible", "0"}}),
            place("obj_Plain", 5, 0, {{"depth", "-4"}})}));
  w.frame();
  std::vector<double> xs;
  for (const DrawCall& call : w.renderer.calls) {
    EXPECT_EQ(call.type, DrawCall::Type::Sprite);
    EXPECT_EQ(call.layer, engine::Layer::Room);
    xs.push_back(call.x);
  }
  EXPECT_EQ(xs, (std::vector<double>{2, 1, 3, 5}));
  EXPECT_EQ(w.rt().lastFrameDraws().size(), 4u);
}

// The instance has no drawing handler of its own here, so the single call shows what the default
// drawing takes from its fields. An image_speed of 0 holds the animation still, which keeps the
// frame at exactly 2.
TEST(Draw, DrawSelfCarriesFrameScaleRotationTintAndAlpha) {
  World w;
  w.start(room("r", {place("obj_Plain", 10, 20,
                           {{"xscale", "-1"},
                            {"angle", "90"},
                            {"frame", "2"},
                            {"image_speed", "0"},
                            {"sprite", "spr_Strip"}})}));
  engine::Instance& inst = *w.rt().instances()[0];
  // The instance's blend arrives in the draw call as its colour, and its alpha as the call's
  // alpha.
  inst.blend = 255;
  inst.alpha = 0.5;
  w.frame();
  ASSERT_EQ(w.renderer.calls.size(), 1u);
  const DrawCall& call = w.renderer.calls[0];
  EXPECT_EQ(call.sprite, "spr_Strip");
  EXPECT_EQ(call.frame, 2);
  EXPECT_EQ(call.xscale, -1);
  EXPECT_EQ(call.angle, 90);
  EXPECT_EQ(call.colour, 255u);
  EXPECT_EQ(call.alpha, 0.5);
}

// Room A's handler draws one text, changes the state and then asks for room B, whose handler draws
// without setting anything. Whatever differs from the defaults in the second text must therefore
// have come across the room change.
TEST(Draw, StateStartsAsDefaultsAndSurvivesRoomsWhileDrawsOutsideThePhasesAreDropped) {
  World w;
  w.rooms.add(room("room_B", {place("obj_Probe", 0, 0, {{"tag", "b"}})}));
  w.on("a", "drawGui", [](Probe& p) {
    engine::Draw& d = p.rt().draw();
    d.text(0, 0, "first");  // the defaults
    d.setFont("font_Big");
    d.setHAlign(engine::HAlign::Center);
    d.setColour(255);
    d.setAlpha(0.5);
    p.rt().gotoRoom("room_B");
  });
  // This text must leave no trace: the second frame is expected to hold one draw, the one from
  // drawGui.
  w.on("b", "step", [](Probe& p) { p.rt().draw().text(0, 0, "in step"); });
  w.on("b", "drawGui", [](Probe& p) { p.rt().draw().text(640, 10, "second"); });
  w.start(room("room_A", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  w.frame();
  ASSERT_EQ(w.rt().lastFrameDraws().size(), 1u);
  // The call keeps the state as it was when the text was drawn, so the font and colour set later
  // in the same handler do not show in it.
  const DrawCall& first = w.rt().lastFrameDraws()[0];
  EXPECT_EQ(first.layer, engine::Layer::Gui);
  EXPECT_EQ(first.font, "font_Fonte");
  EXPECT_EQ(first.halign, engine::HAlign::Left);
  EXPECT_EQ(first.valign, engine::VAlign::Top);
  EXPECT_EQ(first.colour, 0u);
  EXPECT_EQ(first.alpha, 1);

  w.frame();
  ASSERT_EQ(w.rt().lastFrameDraws().size(), 1u);
  const DrawCall& second = w.rt().lastFrameDraws()[0];
  EXPECT_EQ(second.text, "second");
  EXPECT_EQ(second.font, "font_Big");
  EXPECT_EQ(second.colour, 255u);
  EXPECT_EQ(second.alpha, 0.5);
  ASSERT_EQ(second.lines.size(), 1u);
  // Six characters are 60 pixels wide, and half of that left of 640 gives 610.
  EXPECT_EQ(second.lines[0].x, 610);  // centred: six characters of ten pixels
}

// Texts are broken and measured once, but each draw places its lines where
// and as it asks.
TEST(Draw, ATextDrawnAgainIsPlacedByItsOwnPositionAlignmentAndSpacing) {
  struct Placement {
    double x, y;
    engine::HAlign h;
    engine::VAlign v;
    double separation;
  };
  // The text and the width of 40 stay the same in every turn, so only the placement differs. A
  // result reused whole from an earlier turn would fail the comparison.
  const Placement placements[] = {
      {100, 100, engine::HAlign::Left, engine::VAlign::Top, -1},
      {300, 200, engine::HAlign::Center, engine::VAlign::Middle, -1},
      {300, 200.3, engine::HAlign::Right, engine::VAlign::Bottom, 31},
  };
  World w;
  // The handler captures this by reference and the loop below counts with the same variable, so
  // each frame draws the placement being checked. A counter local to the loop would leave the
  // handler on the first one.
  std::size_t turn = 0;
  w.on("a", "drawGui", [&](Probe& p) {
    const Placement& at = placements[turn];
    engine::Draw& d = p.rt().draw();
    d.setHAlign(at.h);
    d.setVAlign(at.v);
    d.textExt(at.x, at.y, "ab cdef\ngh", at.separation, 40);
  });
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  FixedWidthMetrics metrics;
  for (turn = 0; turn < std::size(placements); ++turn) {
    const Placement& at = placements[turn];
    w.frame();
    ASSERT_EQ(w.rt().lastFrameDraws().size(), 1u);
    const std::vector<engine::TextLine>& lines = w.rt().lastFrameDraws()[0].lines;
    const std::vector<engine::TextLine> expected = engine::layoutText(
        metrics, "font_Fonte", "ab cdef\ngh", at.x, at.y, at.h, at.v, at.separation, 40);
    // At ten pixels a character "ab cdef" needs 70 and breaks at the space; "cdef" just fits in
    // 40, and the newline starts "gh" as the third line.
    ASSERT_EQ(lines.size(), 3u) << "draw " << turn;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, expected[i].text) << "draw " << turn << " line " << i;
      EXPECT_EQ(lines[i].x, expected[i].x) << "draw " << turn << " line " << i;
      EXPECT_EQ(lines[i].y, expected[i].y) << "draw " << turn << " line " << i;
    }
  }
}

// Images are loaded ahead whenever a handler asks, and nothing is drawn.
TEST(Draw, APreloadReachesTheRendererFromAnyPhase) {
  World w;
  // Creation happens while the room starts, before any frame, which is why this name comes first
  // in the expected list.
  w.on("obj_Probe", "create", [](Probe& p) { p.rt().draw().preload("spr_Made"); });
  w.on("a", "step", [](Probe& p) { p.rt().draw().preload("spr_Stepped"); });
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  w.frame();
  EXPECT_EQ(w.renderer.preloads, (std::vector<std::string>{"spr_Made", "spr_Stepped"}));
  EXPECT_TRUE(w.rt().lastFrameDraws().empty());
}

// A sprite is prepared frame by frame while it is drawn; asked outside the
// drawing, the request would hold nothing and is left out.
TEST(Draw, APrepareReachesTheRendererOnlyWhileDrawing) {
  World w;
  w.on("a", "step", [](Probe& p) { p.rt().draw().prepare("spr_Stepped"); });
  w.on("a", "draw", [](Probe& p) { p.rt().draw().prepare("spr_Soon"); });
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  // Two frames tell the two records apart: the renderer collects a request from each frame,
  // repeats included, while the runtime's list holds just the last frame's.
  w.frame();
  w.frame();
  EXPECT_EQ(w.renderer.prepares, (std::vector<std::string>{"spr_Soon", "spr_Soon"}));
  EXPECT_EQ(w.rt().lastFramePrepares(), (std::vector<std::string>{"spr_Soon"}));
}

// The plain text drawn second is the check: it must still come out in colour 0 after the red one.
// Being a number, 2.5 also shows the formatting to two decimals, and the draw event puts it in the
// room layer rather than the Gui layer.
TEST(Draw, TextInItsOwnColourLeavesTheStateAlone) {
  World w;
  w.on("a", "draw", [](Probe& p) {
    p.rt().draw().textColour(0, 0, "red", 255, 0.25);
    p.rt().draw().text(0, 0, 2.5);
  });
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  w.frame();
  ASSERT_EQ(w.renderer.calls.size(), 2u);
  EXPECT_EQ(w.renderer.calls[0].colour, 255u);
  EXPECT_EQ(w.renderer.calls[0].alpha, 0.25);
  EXPECT_EQ(w.renderer.calls[1].colour, 0u);
  EXPECT_EQ(w.renderer.calls[1].text, "2.50");
  EXPECT_EQ(w.renderer.calls[1].layer, engine::Layer::Room);
}

// The log should hold four entries in order: the music at frame 0, a click at each of frames 1 and
// 2, and one stop at frame 3.
TEST(AudioLog, RecordsEveryPlayAndStopWithFramePriorityAndLoop) {
  World w;
  w.on("a", "step", [](Probe& p) {
    if (p.rt().frameNumber() == 1) p.rt().audio().play("snd_Click", 2, false);
    if (p.rt().frameNumber() == 2) p.rt().audio().play("snd_Click", 2, false);
    if (p.rt().frameNumber() == 3) p.rt().audio().stop("snd_Click");
    // Stopping what does not play ends nothing and is not logged.
    if (p.rt().frameNumber() == 3) p.rt().audio().stop("snd_Turbo");
  });
  // The music starts during creation, before the first frame has run, so it is logged under frame
  // 0 and is already playing when the start returns.
  w.on("obj_Probe", "create", [](Probe& p) { p.rt().audio().play("snd_Music", 5, true); });
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}})}));
  EXPECT_TRUE(w.rt().audio().isPlaying("snd_Music"));
  for (int i = 0; i < 3; ++i) w.frame();
  const auto& log = w.rt().audio().log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].frame, 0);
  EXPECT_TRUE(log[0].loop);
  EXPECT_EQ(log[0].priority, 5);
  EXPECT_EQ(log[2].frame, 2);
  EXPECT_EQ(log[3].frame, 3);
  EXPECT_FALSE(log[3].play);
  // The click was played twice and stopped once, so a single stop ends every playing instance of
  // that sound.
  EXPECT_FALSE(w.rt().audio().isPlaying("snd_Click"));
  // The audio output receives the plays with their priorities in the order they were made; the
  // stop adds nothing to this list.
  EXPECT_EQ(w.audio.priorities, (std::vector<int>{5, 2, 2}));
}

}  // namespace
}  // namespace enginetest
