// Collision dispatch: who meets whom, in what order, with the boxes as they
// are at each moment; the grid and the every-pair test must agree.

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

class Collisions : public ::testing::TestWithParam<bool> {
 protected:
  Collisions() { w.options.testEveryPair = GetParam(); }
  Strings touches() {
    Strings out;
    for (const std::string& line : w.log)
      if (line.find(".touch.") != std::string::npos) out.push_back(line);
    return out;
  }
  World w;
};

TEST_P(Collisions, DispatchInCreationOrderOfBothSides) {
  w.collide("obj_Probe", "obj_Other");
  w.collide("obj_Other", "obj_Probe");
  w.start(room(
      "r",
      {place("obj_Other", 5, 0, {{"tag", "o1"}}), place("obj_Probe", 0, 0, {{"tag", "p1"}}),
       place("obj_Other", -5, 5, {{"tag", "o2"}}), place("obj_Probe", 200, 0, {{"tag", "far"}})}));
  w.frame();
  EXPECT_EQ(touches(), (Strings{"o1.touch.p1", "p1.touch.o1", "p1.touch.o2", "o2.touch.p1"}));
}

// Each contact is found once from whichever side the grid is asked around,
// and kept for the side whose rule it is.
TEST_P(Collisions, ContactsOfManyWithFewAreKeptForTheSideThatHasTheRule) {
  w.collide("obj_Other", "obj_Probe");  // four of them, for two probes
  w.collide("obj_Probe", "obj_Probe");  // the child has it too
  w.start(room(
      "r",
      {place("obj_Other", 0, 0, {{"tag", "o1"}}), place("obj_Probe", 2, 2, {{"tag", "p"}}),
       place("obj_Other", 4, 4, {{"tag", "o2"}}), place("obj_ProbeChild", 6, 6, {{"tag", "c"}}),
       place("obj_Other", 8, 8, {{"tag", "o3"}}), place("obj_Other", 300, 0, {{"tag", "far"}})}));
  w.frame();
  EXPECT_EQ(touches(), (Strings{"o1.touch.p", "o1.touch.c", "p.touch.c", "o2.touch.p", "o2.touch.c",
                                "c.touch.p", "o3.touch.p", "o3.touch.c"}));
}

TEST_P(Collisions, TouchingBoxesDoNotMeetAndVisibilityDoesNotMatter) {
  w.collide("obj_Probe", "obj_Other");
  w.start(room(
      "r", {place("obj_Probe", 0, 0, {{"tag", "p"}}), place("obj_Other", 10, 0, {{"tag", "edge"}}),
            place("obj_Other", 0, 9.5, {{"tag", "hidden"}, {"visible", "0"}})}));
  w.frame();
  EXPECT_EQ(touches(), (Strings{"p.touch.hidden"}));
}

TEST_P(Collisions, ParentRulesComeFirstAndMatchDerivedKinds) {
  w.collide("obj_ProbeChild", "obj_Other");
  w.collide("obj_Probe", "obj_Other");
  w.collide("obj_Other", "obj_Probe");  // targets the parent: meets the child too
  w.start(room("r", {place("obj_ProbeChild", 0, 0, {{"tag", "child"}}),
                     place("obj_Other", 0, 0, {{"tag", "o"}})}));
  int calls = 0;
  w.onTouch = [&](Probe& self, engine::Instance&) {
    if (self.tag == "child") self.count = ++calls;  // 1: parent rule, 2: own rule
  };
  w.frame();
  EXPECT_EQ(touches(), (Strings{"child.touch.o", "child.touch.o", "o.touch.child"}));
}

TEST_P(Collisions, AHandlerThatMovesTheOtherAwayEndsItsLaterContacts) {
  // The first officer pushes the racer off; the second never meets it, and
  // the racer's own handlers, later in the order, see it gone too.
  w.collide("obj_Probe", "obj_Other");
  w.collide("obj_Other", "obj_Probe");
  w.onTouch = [](Probe& self, engine::Instance& other) {
    if (self.tag == "push") other.x += 100;
  };
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "push"}}),
                     place("obj_Probe", 0, 0, {{"tag", "late"}}),
                     place("obj_Other", 0, 0, {{"tag", "racer"}})}));
  w.frame();
  EXPECT_EQ(touches(), (Strings{"push.touch.racer"}));
}

TEST_P(Collisions, AHandlerThatMovesItselfMeetsWhatItLandsOn) {
  // A moved owner ends its contacts behind it and meets the later ones where
  // it now is, within the same frame.
  w.collide("obj_Other", "obj_Probe");
  w.onTouch = [](Probe& self, engine::Instance& other) {
    if (static_cast<Probe&>(other).tag == "snap") self.x = 300;
  };
  w.start(room("r", {place("obj_Other", 0, 0, {{"tag", "racer"}}),
                     place("obj_Probe", 0, 0, {{"tag", "snap"}}),
                     place("obj_Probe", 0, 0, {{"tag", "left behind"}}),
                     place("obj_Probe", 300, 0, {{"tag", "landing"}})}));
  w.frame();
  EXPECT_EQ(touches(), (Strings{"racer.touch.snap", "racer.touch.landing"}));
}

TEST_P(Collisions, MaskSpriteScaleAndOriginPlaceTheBox) {
  engine::Sprite wide;
  wide.name = "spr_Wide";
  wide.width = 40, wide.height = 10;
  wide.xorigin = 20, wide.yorigin = 5;
  wide.box = {0, 0, 40, 10};
  w.sprites.add(wide);
  w.collide("obj_Probe", "obj_Other");
  w.start(room("r", {place("obj_Probe", 100, 100, {{"tag", "p"}, {"xscale", "-2"}}),
                     place("obj_Other", 141, 100, {{"tag", "right"}}),
                     place("obj_Other", 50, 100, {{"tag", "off"}})}));
  w.probe("p").mask = "spr_Wide";
  engine::Box box = w.probe("p").bbox();
  EXPECT_EQ(box.left, 60);
  EXPECT_EQ(box.right, 140);
  EXPECT_EQ(box.top, 95);
  EXPECT_EQ(box.bottom, 105);
  w.frame();
  EXPECT_TRUE(touches().empty());
  w.probe("right").x = 139;
  w.frame();
  EXPECT_EQ(touches(), (Strings{"p.touch.right"}));
}

TEST_P(Collisions, RulesMayNameKindsRegisteredLater) {
  w.collide("obj_Probe", "obj_Late");
  w.kinds.addKind("obj_Late", withSprite("spr_Box"), [this] { return std::make_unique<Probe>(w); });
  w.start(room(
      "r", {place("obj_Probe", 0, 0, {{"tag", "p"}}), place("obj_Late", 0, 0, {{"tag", "late"}})}));
  w.frame();
  EXPECT_EQ(touches(), (Strings{"p.touch.late"}));
}

INSTANTIATE_TEST_SUITE_P(GridAndEveryPair, Collisions, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "EveryPair" : "Grid"; });

TEST(CollisionRules, AnUnregisteredTargetIsReportedWhenTheRulesAreNeeded) {
  World w;
  w.collide("obj_Probe", "obj_Nobody");
  EXPECT_THROW(w.kinds.rulesFor(w.kinds.idOf("obj_Probe")), std::logic_error);
  EXPECT_THROW(w.collide("obj_Nobody", "obj_Probe"), std::logic_error);
}

}  // namespace
}  // namespace enginetest
