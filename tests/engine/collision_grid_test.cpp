// The grid finds each overlapping instance once, wherever it lies; and over a
// busy room it gives the same contacts, in the same order, as testing every
// pair.

#include "engine/collision_grid.h"

#include <random>

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

TEST(CollisionGridTest, FindsEachOverlapOnceAcrossCellsAndAfterMoves) {
  World w;
  w.start(room("r", {place("obj_Probe", 0, 0), place("obj_Probe", 0, 0)}));
  engine::Instance& a = *w.rt().instances()[0];
  engine::Instance& b = *w.rt().instances()[1];
  engine::CollisionGrid grid(64);
  grid.insert(a, {-100, -100, 300, 50});  // many cells, negative ones too
  grid.insert(b, {60, 60, 70, 70});
  struct Case {
    engine::Box query;
    size_t found;
  };
  const Case cases[] = {{{-200, -200, 400, 400}, 2}, {{-99, -99, -98, -98}, 1},
                        {{299, 0, 310, 10}, 1},      {{300, 0, 310, 10}, 0},
                        {{0, 50, 60, 60}, 0},        {{65, 65, 66, 66}, 1}};
  for (const Case& c : cases) {
    std::vector<engine::Instance*> out;
    grid.query(c.query, out);
    EXPECT_EQ(out.size(), c.found) << c.query.left << "," << c.query.top;
  }
  grid.update(b, {-1000, -1000, -990, -990});
  std::vector<engine::Instance*> out;
  grid.query({60, 60, 70, 70}, out);
  EXPECT_TRUE(out.empty());
  grid.query({-995, -995, -994, -994}, out);
  EXPECT_EQ(out, std::vector<engine::Instance*>{&b});
  grid.remove(a);
  out.clear();
  grid.query({-200, -200, 400, 400}, out);
  EXPECT_TRUE(out.empty());
}

// Racers wander over a field of markers; on contact a marker sometimes pushes
// the racer or itself somewhere else, so later contacts of the frame change.
std::vector<std::string> runBusyRoom(bool everyPair) {
  World w;
  w.options.testEveryPair = everyPair;
  w.collide("obj_Probe", "obj_Other");
  w.collide("obj_Other", "obj_Probe");
  std::mt19937 jumps(99);
  w.onTouch = [&](Probe& self, engine::Instance& other) {
    switch (jumps() % 4) {
      case 0:
        other.x = double(jumps() % 400);
        break;
      case 1:
        self.y = double(jumps() % 400);
        break;
      default:
        break;
    }
  };
  std::mt19937 layout(7);
  std::vector<engine::InstanceSpec> specs;
  for (int i = 0; i < 120; ++i) {
    bool racer = i % 10 == 0;
    specs.push_back(place(racer ? "obj_Other" : "obj_Probe", double(layout() % 400),
                          double(layout() % 400), {{"tag", std::to_string(i)}}));
  }
  w.start(room("r", specs, 400, 400));
  for (engine::Instance* inst : w.rt().instances()) {
    if (inst->kindName() != "obj_Other") continue;
    inst->speed = 3 + double(layout() % 5);
    inst->direction = double(layout() % 360);
  }
  for (int frame = 0; frame < 40; ++frame) w.frame();
  return w.log;
}

TEST(CollisionGridTest, GivesTheSameContactsAsTestingEveryPair) {
  std::vector<std::string> grid = runBusyRoom(false), everyPair = runBusyRoom(true);
  auto touches = std::count_if(grid.begin(), grid.end(), [](const std::string& line) {
    return line.find(".touch.") != std::string::npos;
  });
  EXPECT_GT(touches, 50);  // the room is busy enough to say something
  EXPECT_EQ(grid, everyPair);
}

}  // namespace
}  // namespace enginetest
