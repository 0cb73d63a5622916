/*
 * Builds the world the headless tests run in. The asset folder is made once, by the built sprite
 * tool and a few small files written here; headlessOptions points a run at it, and makeGame adds
 * the die's kind and its room to the game. The die leaves traces of what reached it, in its fields
 * and in the ini, for the tests to read from the dump.
 */
#include "fixture_world.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/fields.h"
#include "engine/runtime.h"
#include "test_wav.h"

namespace apptest {

void ObjTestDie::create() {
  auto ini = rt().ini().open();
  // Keeps the count from before this run and stores one more: 0 then 1 in a new folder, 1 then 2
  // on the next run there.
  runsBefore = ini.read("runs", 0);
  ini.write("runs", runsBefore + 1);
}

void ObjTestDie::step() {
  rt().random().reseed();
  roll = rt().random().irandom(1000);
  // Counted once a step, so the total is the number of frames the button was down.
  if (rt().input().leftHeld()) ++heldFrames;
}

// Its own box, a ball turned, scaled and tinted about its origin, and a
// circle and a rectangle: every kind of call the renderer draws.
void ObjTestDie::draw() {
  drawSelf();
  engine::Draw& d = rt().draw();
  d.spriteExt("spr_TestBall", 0, 400, 300, 2, 2, 30, 0xFFFFFF, 1);
  d.spriteExt("spr_TestBall", 0, 600, 300, -1, 1, 0, 0x00FFFF, 0.5);
  d.setColour(0x00FF00);
  d.circle(800, 300, 40, true);
  d.circle(900, 300, 40, false);
  d.rectangle(960, 260, 1040, 340, false);
  d.setColour(0);
}

void ObjTestDie::drawGui() {
  rt().draw().textColour(20, 30, "roll " + std::to_string(roll), 0xFFFFFF, 1);
}

void ObjTestDie::keyPressSpace() {
  rt().audio().play("snd_TestClick", 1, false);
}

void ObjTestDie::gameClose() {
  rt().ini().open().write("closedAt", double(rt().frameNumber()));
}

void ObjTestDie::fields(engine::Fields& f) {
  f("roll", roll);
  f("presses", presses);
  f("heldFrames", heldFrames);
  f("runsBefore", runsBefore);
}

std::filesystem::path buildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

namespace {

std::filesystem::path makeAssets() {
  // Static so that the folder lasts as long as the program; the path returned would otherwise
  // outlive it.
  static TempFolder folder;
  const std::filesystem::path sprites = folder / "sprites";
  const std::string command = (buildFolder() / "tools" / "make_sprites").string() + " " +
                              sprites.string() + " " PARDELUME_TEST_FIXTURES "/app/sprites.json";
  // Reported without stopping: FAIL returns no value and would not compile in a function that
  // returns a path.
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "the sprite tool failed: " << command;
  std::ofstream(sprites / "mazes.json") << "{}";  // a game without stages has no maze pictures
  std::ofstream(folder / "fonts.json")
      << R"({"font_Fonte": {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "size": 20}})";
  std::filesystem::create_directories(folder / "rooms");  // the test rooms are made in code
  std::filesystem::create_directories(folder / "sounds");
  writeWav(folder / "sounds" / "snd_TestClick.wav", 2205);  // 0.1 s: three ticks
  return folder.path();
}

}  // namespace

const std::filesystem::path& fixtureAssets() {
  static const std::filesystem::path assets = makeAssets();
  return assets;
}

app::GameOptions headlessOptions(const TempFolder& folder, long frames) {
  app::GameOptions options;
  options.headless = true;
  options.room = kTestRoom;
  options.frames = frames;
  // A fixed seed makes runs repeat; a test that compares seeds overwrites it.
  options.seed = 7;
  options.dataDir = folder.path();
  options.assetsDir = fixtureAssets();
  return options;
}

std::unique_ptr<app::Game> makeGame(app::GameOptions options) {
  auto game = std::make_unique<app::Game>(std::move(options));
  engine::KindOptions die;
  die.sprite = "spr_TestBox";
  game->kinds().add<ObjTestDie>(ObjTestDie::kKind, die);
  engine::RoomData room;
  room.name = kTestRoom;
  room.instances.push_back({ObjTestDie::kKind, 100, 100, {}});
  game->addRoom(room);
  return game;
}

}  // namespace apptest
