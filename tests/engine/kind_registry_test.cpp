// Kinds: object numbers, parents and the rules that apply to each kind.

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

TEST(KindRegistry, NumbersAreFixedOrAssignedFromAHundredSkippingTakenOnes) {
  engine::KindRegistry kinds;
  // Numbering needs no instances, so an empty pointer will do as the result of the factory.
  auto make = [] { return std::unique_ptr<engine::Instance>(); };
  engine::KindOptions fixed;
  fixed.number = 101;
  EXPECT_EQ(kinds.addKind("obj_First", {}, make), 100);
  EXPECT_EQ(kinds.addKind("obj_Fixed", fixed, make), 101);
  // The first kind took 100 and the fixed one holds 101, so the search for a free number goes on
  // to 102.
  EXPECT_EQ(kinds.addKind("obj_Third", {}, make), 102);
  EXPECT_EQ(kinds.idOf("obj_Third"), 102);
  EXPECT_EQ(kinds.idOf("obj_Nobody"), engine::kNoKind);
  EXPECT_EQ(kinds.get(101).name, "obj_Fixed");
  // A repeated name, a number already in use and a parent not yet registered are all refused. The
  // size check at the end shows that a refused kind leaves no entry behind.
  EXPECT_THROW(kinds.addKind("obj_First", {}, make), std::logic_error);
  EXPECT_THROW(kinds.addKind("obj_Again", fixed, make), std::logic_error);
  engine::KindOptions orphan;
  orphan.parent = "obj_Later";
  EXPECT_THROW(kinds.addKind("obj_Orphan", orphan, make), std::logic_error);
  EXPECT_EQ(kinds.all().size(), 3u);
}

TEST(KindRegistry, IsAFollowsTheParentChain) {
  World w;
  w.kinds.addKind("obj_GrandChild", withSprite("spr_Box", "obj_ProbeChild"),
                  [&w] { return std::make_unique<Probe>(w); });
  auto id = [&](const char* name) { return w.kinds.idOf(name); };
  EXPECT_TRUE(w.kinds.isA(id("obj_GrandChild"), id("obj_Probe")));
  EXPECT_TRUE(w.kinds.isA(id("obj_GrandChild"), id("obj_GrandChild")));
  // The relation runs only from child to ancestor, never back.
  EXPECT_FALSE(w.kinds.isA(id("obj_Probe"), id("obj_ProbeChild")));
  EXPECT_FALSE(w.kinds.isA(id("obj_Other"), id("obj_Probe")));
  EXPECT_FALSE(w.kinds.isA(id("obj_Probe"), engine::kNoKind));
}

TEST(KindRegistry, RulesForAKindListItsAncestorsRulesFirst) {
  World w;
  // Registered in mixed order on purpose. The inherited rule against obj_Other was added second
  // but must be listed first, while the child's own two rules keep their order.
  w.collide("obj_ProbeChild", "obj_Wall");
  w.collide("obj_Probe", "obj_Other");
  w.collide("obj_ProbeChild", "obj_Probe");
  std::vector<std::string> targets;
  for (const auto& rule : w.kinds.rulesFor(w.kinds.idOf("obj_ProbeChild"))) {
    targets.push_back(rule.targetName);
    EXPECT_EQ(rule.target, w.kinds.idOf(rule.targetName));
  }
  EXPECT_EQ(targets, (std::vector<std::string>{"obj_Other", "obj_Wall", "obj_Probe"}));
  // Rules pass down, not up, and being the target of a rule gives a kind no rule of its own.
  EXPECT_EQ(w.kinds.rulesFor(w.kinds.idOf("obj_Probe")).size(), 1u);
  EXPECT_TRUE(w.kinds.rulesFor(w.kinds.idOf("obj_Other")).empty());
}

}  // namespace
}  // namespace enginetest
