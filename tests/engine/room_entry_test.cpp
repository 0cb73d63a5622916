// Entering rooms: creation order, settings before and after create, and the
// errors a broken room gives.

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

TEST(RoomEntry, CreatesInFileOrderAndEachCreateSeesTheEarlierInstances) {
  World w;
  std::vector<int> seen;
  // Hooks count the obj_Probe instances at the moment of each create: a sees itself, obj_Other
  // sees a, and b sees a and itself, giving 1, 1, 2.
  w.on("obj_Probe", "create", [&](Probe& p) { seen.push_back(p.rt().count(p.kindId())); });
  w.on("obj_Other", "create",
       [&](Probe& p) { seen.push_back(p.rt().count(p.rt().kindId("obj_Probe"))); });
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}}), place("obj_Other", 0, 0),
                     place("obj_Probe", 0, 0, {{"tag", "b"}})}));
  // Each instance is listed before its own create runs.
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
  // Entries carry kind names, not tags, because a tag is a field and the room applies fields only
  // after create.
  EXPECT_EQ(w.log, (Strings{"obj_Probe.create", "obj_Other.create", "obj_Probe.create"}));
  ASSERT_EQ(w.rt().instances().size(), 3u);
  // Ids start at 0 and follow the order of the room's list.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.rt().instances()[i]->id(), i);
  EXPECT_EQ(w.rt().first("obj_Probe"), &w.probe("a"));
}

TEST(RoomEntry, BuiltInSettingsPrecedeCreateAndFieldsFollowIt) {
  World w;
  // Holds what the create hook saw. By the time start returns the room's fields have been applied,
  // so the instance itself can no longer show it.
  struct Seen {
    bool visible;
    int depth;
    std::string tag;
  } atCreate{};
  w.on("obj_Probe", "create", [&](Probe& p) {
    atCreate = {p.visible, p.depth, p.tag};
    p.value = 7;  // a create default that the room overrides
    p.count = 3;  // one it does not
  });
  w.start(room("r", {place("obj_Probe", 4, 5,
                           {{"visible", "0"}, {"depth", "-3"}, {"tag", "a"}, {"value", "2.5"}})}));
  EXPECT_FALSE(atCreate.visible);
  EXPECT_EQ(atCreate.depth, -3);
  EXPECT_EQ(atCreate.tag, "?");
  Probe& a = w.probe("a");
  // Create set value to 7 and the room's 2.5 came later and won. The room says nothing of count,
  // so the 3 from create stays.
  EXPECT_EQ(a.value, 2.5);
  EXPECT_EQ(a.count, 3);
  EXPECT_EQ(a.x, 4);
  EXPECT_EQ(a.y, 5);
}

// Depth and visibility differ from what a plain kind would have, so the test can tell that they
// came from the kind.
engine::KindOptions hiddenStrip() {
  engine::KindOptions o = withSprite("spr_Strip");
  o.depth = 9;
  o.visible = false;
  return o;
}

TEST(RoomEntry, KindDefaultsApplyUnlessTheRoomSaysOtherwise) {
  World w;
  // Registered before start, because entering the room looks each kind up by name.
  w.kinds.addKind("obj_Hidden", hiddenStrip(), [&w] { return std::make_unique<Probe>(w); });
  w.start(room("r", {place("obj_Hidden", 0, 0, {{"tag", "a"}}),
                     place("obj_Hidden", 0, 0, {{"tag", "b"}, {"sprite", "spr_Box"}})}));
  // Instance a takes everything from its kind. Instance b names a sprite of its own, and that
  // alone replaces the kind's.
  EXPECT_EQ(w.probe("a").sprite, "spr_Strip");
  EXPECT_EQ(w.probe("a").depth, 9);
  EXPECT_FALSE(w.probe("a").visible);
  EXPECT_EQ(w.probe("b").sprite, "spr_Box");
}

TEST(RoomEntry, BadSettingsNameRoomKindAndKey) {
  struct Case {
    std::map<std::string, std::string> settings;
    std::string expected;
  };
  // The first case is a key that no field has; the others are values of the wrong form. A
  // whole-number field refuses 1.5 instead of rounding it, and nan and inf do not count as
  // numbers.
  const Case cases[] = {
      {{{"speedy", "1"}}, "room r: obj_Probe setting speedy"},
      {{{"count", "1.5"}}, "setting count: '1.5' is not a whole number"},
      {{{"value", "fast"}}, "setting value: 'fast' is not a number"},
      {{{"value", "nan"}}, "setting value: 'nan' is not a number"},
      {{{"depth", "inf"}}, "setting depth: 'inf' is not a number"},
      {{{"visible", "maybe"}}, "setting visible: 'maybe' is not 0 or 1"},
  };
  for (const Case& c : cases) {
    World w;
    try {
      w.start(room("r", {place("obj_Probe", 0, 0, c.settings)}));
      // Reached only when start accepts the bad setting; without this line such a case would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << c.expected;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(RoomEntry, UnknownKindOrRoomIsAnError) {
  World w;
  EXPECT_THROW(w.start(room("r", {place("obj_Nobody", 0, 0)})), std::runtime_error);
  World v;
  v.rooms.add(room("r", {}));
  // Built by hand so that start can be given the name of a room that was never added.
  engine::Runtime rt(v.kinds, v.rooms, v.sprites, *v.ini,
                     engine::Platform{v.renderer, v.audio, v.events, v.clock});
  EXPECT_THROW(rt.start("room_Missing"), std::runtime_error);
}

TEST(KindAccess, ReadsWritesAndBlocksWithAndWithoutInstances) {
  World w;
  w.start(room("r", {place("obj_Probe", 0, 0, {{"tag", "a"}, {"value", "1"}}),
                     place("obj_ProbeChild", 0, 0, {{"tag", "b"}, {"value", "2"}})}));
  engine::Runtime& rt = w.rt();

  // Through a kind: the first instance reads, every instance (derived kinds
  // included) writes, a block runs once for each.
  EXPECT_EQ(rt.read(&Probe::value), 1);
  rt.write(&Probe::value, 5);
  EXPECT_EQ(w.probe("a").value, 5);
  EXPECT_EQ(w.probe("b").value, 5);
  std::vector<std::string> visited;
  rt.each<Probe>([&](Probe& p) { visited.push_back(p.tag); });
  EXPECT_EQ(visited, (Strings{"a", "b"}));
  // Counting by the child's number leaves its parent out, so a is not included, although the loop
  // over Probe above visited both.
  EXPECT_EQ(rt.count(rt.kindId("obj_ProbeChild")), 1);

  // A kind with no instance: reads 0, writes and blocks do nothing.
  EXPECT_EQ(rt.read(&OtherProbe::level), 0);
  rt.write(&OtherProbe::level, 3.0);
  int runs = 0;
  rt.each<OtherProbe>([&](OtherProbe&) { ++runs; });
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(rt.exists<OtherProbe>());
  // Looking up no kind at all gives an empty list and not an error.
  EXPECT_TRUE(rt.ofKind(engine::kNoKind).empty());
  // The two instances have ids 0 and 1, so 2 is the first unused one. It and a negative id both
  // give null.
  EXPECT_EQ(rt.byId(2), nullptr);
  EXPECT_EQ(rt.byId(-1), nullptr);
}

}  // namespace
}  // namespace enginetest
