/*
 * Plays short scripted games with no window and checks the JSON dump of their end state.
 * runAndDump carries the tests: it builds the fixture game, runs it to its frame limit or a
 * scripted close, and hands back the dump, where the die's fields show what input reached it and
 * the ini shows what was saved. Tests share nothing but the fixture data, since each makes its own
 * data folders.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "fixture_world.h"

namespace {

using apptest::headlessOptions;
using apptest::makeGame;
using nlohmann::json;
using testsupport::TempFolder;

std::vector<app::ScriptEvent> clickAndSpace() {
  // The press at (110, 110) falls inside the die's box, which starts at (100, 100) and is 40 wide,
  // so it adds one to presses; the space on frame 5 plays the click.
  return app::parseScript("3 press 110 110\n4 release\n5 key space\n", "script");
}

json runAndDump(app::GameOptions options) {
  auto game = makeGame(std::move(options));
  // The dump is taken after run has returned, so it includes what the close handler wrote.
  EXPECT_EQ(game->run(), 0);
  return game->dump();
}

TEST(HeadlessRun, TheSameArgumentsGiveTheSameDump) {
  // One folder for each run: a shared one would carry the runs count over, and runsBefore would
  // make the dumps differ.
  TempFolder first, second, third;
  auto options = [&](const TempFolder& folder, std::uint64_t seed) {
    app::GameOptions o = headlessOptions(folder, 30);
    o.seed = seed;
    o.script = clickAndSpace();
    return o;
  };
  const json a = runAndDump(options(first, 11));
  const json b = runAndDump(options(second, 11));
  EXPECT_EQ(a, b);
  // The rolls do depend on the seed, so the equality above means something.
  const json c = runAndDump(options(third, 12));
  EXPECT_NE(a["instances"][0]["fields"]["roll"], c["instances"][0]["fields"]["roll"]);
}

TEST(HeadlessRun, TheDumpHoldsTheEndState) {
  TempFolder folder;
  app::GameOptions options = headlessOptions(folder, 30);
  options.script = clickAndSpace();
  const json dump = runAndDump(options);

  EXPECT_EQ(dump["frames"], 30);
  EXPECT_EQ(dump["room"], apptest::kTestRoom);
  ASSERT_EQ(dump["instances"].size(), 1u);
  const json& die = dump["instances"][0];
  EXPECT_EQ(die["kind"], "obj_TestDie");
  EXPECT_EQ(die["x"], 100.0);
  EXPECT_EQ(die["y"], 100.0);
  EXPECT_EQ(die["sprite"], "spr_TestBox");
  for (const char* key : {"depth", "visible", "speed", "direction", "frame"})
    EXPECT_TRUE(die.contains(key)) << key;
  EXPECT_EQ(die["fields"]["presses"], 1);
  EXPECT_EQ(die["fields"]["runsBefore"], 0.0);

  // game_close ran when the frames were done, and its write reached the file.
  EXPECT_EQ(dump["ini"]["closedAt"], 30.0);
  EXPECT_EQ(dump["ini"]["runs"], 1.0);
  EXPECT_EQ(dump["sounds"], json::parse(R"([{"frame": 5, "sound": "snd_TestClick",
      "action": "play", "priority": 1, "loop": false}])"));
  ASSERT_EQ(dump["gui_texts"].size(), 1u);
  // The text is drawn from the same roll that the fields report, so the two must agree whatever
  // the seed gives.
  const std::string roll = std::to_string(die["fields"]["roll"].get<int>());
  EXPECT_EQ(dump["gui_texts"][0]["text"], "roll " + roll);
  EXPECT_EQ(dump["gui_texts"][0]["x"], 20.0);
  EXPECT_EQ(dump["gui_texts"][0]["y"], 30.0);
  EXPECT_EQ(dump["room_changes"], json::parse(R"([{"frame": 0, "room": "room_TestRun"}])"));
}

TEST(HeadlessRun, APressCountsOnlyOverTheInstancesBox) {
  struct Case {
    double x, y;
    int presses;
  };
  // The die's box runs from 100 to 140, right and bottom excluded.
  const Case cases[] = {{100, 100, 1}, {139, 139, 1}, {140, 120, 0}, {99, 120, 0}, {400, 400, 0}};
  for (const Case& c : cases) {
    TempFolder folder;
    app::GameOptions options = headlessOptions(folder, 3);
    // No release is scripted, since the press itself is what the die counts.
    options.script = {{app::ScriptEvent::Type::Press, 2, c.x, c.y}};
    const json dump = runAndDump(options);
    EXPECT_EQ(dump["instances"][0]["fields"]["presses"], c.presses) << c.x << "," << c.y;
  }
}

TEST(HeadlessRun, AScriptedPressStaysHeldUntilItsRelease) {
  struct Case {
    const char* script;
    int held;
  };
  // The frame of the press counts and the frame of a later release does not, so 2 to 5 gives 3; a
  // release on the press's own frame still gives 1. With no release, frames 2 to 10 give 9.
  const Case cases[] = {
      {"2 press 10 10\n5 release\n", 3},                // frames 2, 3 and 4
      {"2 press 10 10\n2 release\n", 1},                // a click within one frame
      {"2 press 10 10\n", 9},                           // never released: to the end
      {"2 move 10 10\n4 release\n", 0},                 // no press, nothing held
      {"2 press 10 10\n3 move 50 50\n6 release\n", 4},  // dragging keeps it down
  };
  for (const Case& c : cases) {
    TempFolder folder;
    app::GameOptions options = headlessOptions(folder, 10);
    options.script = app::parseScript(c.script, "script");
    const json dump = runAndDump(options);
    EXPECT_EQ(dump["instances"][0]["fields"]["heldFrames"], c.held) << c.script;
  }
}

TEST(HeadlessRun, AScriptedCloseEndsTheGameThroughItsCloseHandlers) {
  TempFolder folder;
  app::GameOptions options = headlessOptions(folder, 100);
  options.script = app::parseScript("4 close\n", "script");
  const json dump = runAndDump(options);
  // The run stops at the scripted frame, well before its limit of 100.
  EXPECT_EQ(dump["frames"], 4);
  EXPECT_EQ(dump["ini"]["closedAt"], 4.0);
}

TEST(HeadlessRun, SettingsLiveInTheChosenFolderAndOutliveTheRun) {
  TempFolder folder;
  runAndDump(headlessOptions(folder, 2));
  ASSERT_TRUE(std::filesystem::exists(folder / "info.ini"));
  // The same folder again: the first run stored runs as 1, so this one starts from 1 and stores 2.
  const json second = runAndDump(headlessOptions(folder, 2));
  EXPECT_EQ(second["instances"][0]["fields"]["runsBefore"], 1.0);
  EXPECT_EQ(second["ini"]["runs"], 2.0);
}

TEST(HeadlessRun, ZeroFramesStillClosesTheGame) {
  TempFolder folder;
  const json dump = runAndDump(headlessOptions(folder, 0));
  EXPECT_EQ(dump["frames"], 0);
  EXPECT_EQ(dump["ini"]["closedAt"], 0.0);
}

}  // namespace
