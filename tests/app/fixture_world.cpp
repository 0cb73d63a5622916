#include "fixture_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace apptest {

void ObjTestDie::create() {
  auto ini = rt().ini().open();
  runsBefore = ini.read("runs", 0);
  ini.write("runs", runsBefore + 1);
}

void ObjTestDie::step() {
  rt().random().reseed();
  roll = rt().random().irandom(1000);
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

void writeClick(const std::filesystem::path& file) {
  const int rate = 22050, samples = rate / 10;  // 0.1 s: three ticks
  std::ofstream out(file, std::ios::binary);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
  };
  out.write("RIFF", 4);
  put(36 + samples * 2, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  out.write("data", 4);
  put(samples * 2, 4);
  for (int i = 0; i < samples; ++i) put(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.3))), 2);
}

std::filesystem::path makeAssets() {
  static TempFolder folder;
  const std::filesystem::path sprites = folder / "sprites";
  const std::string command = (buildFolder() / "tools" / "make_sprites").string() + " " +
                              sprites.string() + " " PARDELUME_TEST_FIXTURES "/app/sprites.json";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "the sprite tool failed: " << command;
  std::ofstream(folder / "fonts.json")
      << R"({"font_Fonte": {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "size": 20}})";
  std::filesystem::create_directories(folder / "rooms");  // the test rooms are made in code
  std::filesystem::create_directories(folder / "sounds");
  writeClick(folder / "sounds" / "snd_TestClick.wav");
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
