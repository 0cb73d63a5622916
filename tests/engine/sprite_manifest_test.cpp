// Sprite metadata read from a manifest.

#include <fstream>

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

// Each test writes JSON text to one manifest file, loads it into a `SpriteLibrary`, and checks
// either the sprites found by name or the error thrown. `write` makes the folder, replaces
// whatever manifest an earlier call left, and returns the path, which the tests need both for
// loading and for comparing with image paths and messages. One library serves a whole test, so in
// the loops over bad manifests it meets them one after another.
class SpriteManifest : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& text) {
    std::filesystem::create_directories(world.dataDir / "sprites");
    auto file = world.dataDir / "sprites" / "racers.json";
    std::ofstream(file) << text;
    return file;
  }
  World world;
  engine::SpriteLibrary sprites;
};

TEST_F(SpriteManifest, ReadsSizeOriginBoxSpeedAndFrames) {
  auto file = write(R"({
    "spr_Ball": {"size": [24, 24], "origin": [12, 12], "box": [2, 2, 22, 22], "speed": 0.5,
                 "frames": [[{"ball": [12, 12, 11], "colour": "#ff0000"}], [], []]},
    "spr_Wall": {"size": [48, 8], "frames": 1, "image": "walls/wall.png"}
  })");
  sprites.load(file);
  const engine::Sprite* ball = sprites.find("spr_Ball");
  ASSERT_NE(ball, nullptr);
  // Frames may be a list, counted by its length with empty entries included, or a plain number as
  // for the wall.
  EXPECT_EQ(ball->frames, 3);
  EXPECT_EQ(ball->xorigin, 12);
  EXPECT_EQ(ball->box.left, 2);
  EXPECT_EQ(ball->box.bottom, 22);
  EXPECT_EQ(ball->speed, 0.5);
  // With no image given, the sprite's name plus .png is taken, beside the manifest.
  EXPECT_EQ(ball->image, file.parent_path() / "spr_Ball.png");
  const engine::Sprite* wall = sprites.find("spr_Wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->box.right, 48);  // no box: the whole frame
  EXPECT_EQ(wall->box.bottom, 8);
  // The speed when the manifest gives none.
  EXPECT_EQ(wall->speed, 1);
  // A given image path is relative to the manifest's folder, not to the working directory.
  EXPECT_EQ(wall->image, file.parent_path() / "walls/wall.png");
  EXPECT_EQ(sprites.find("spr_Nothing"), nullptr);
}

TEST_F(SpriteManifest, MissingOrMalformedManifestsNameTheFile) {
  // In turn: valid JSON that is not an object, a sprite without its required size, and text that
  // is not JSON at all.
  for (const char* text : {"[1, 2]", "{\"spr_A\": {\"origin\": [0, 0]}}", "{ not json"}) {
    auto file = write(text);
    try {
      sprites.load(file);
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(sprites.load(world.dataDir / "none.json"), std::runtime_error);
}

// Numbers that a damaged manifest holds and no sprite can have: each names the
// file and what is wrong, instead of being cast to an int.
TEST_F(SpriteManifest, NumbersNoSpriteCanHaveAreErrors) {
  struct Case {
    const char* name;
    const char* entry;
    const char* says;
  };
  // The huge values, 1e10 and 1e12, are valid JSON numbers but exceed a 32-bit int, whose largest
  // value is 2147483647. Zero fits an int, yet a frame needs at least one pixel each way.
  const Case cases[] = {
      {"HugeSize", R"("size": [1e10, 24])", "size: expected a whole number from 1 to 32768"},
      {"FractionalSize", R"("size": [24, 2.5])", "size: expected a whole number"},
      {"NoSize", R"("size": [0, 24])", "size: expected a whole number from 1"},
      {"HugeFrameCount", R"("size": [24, 24], "frames": 1e12)", "frames: expected a whole number"},
      {"BoxNotANumber", R"("size": [24, 24], "box": [0, 0, "wide", 24])",
       "box: expected a finite number"},
  };
  for (const Case& c : cases) {
    // Only the inside of the sprite's object varies; the braces around it are added here.
    auto file = write(std::string(R"({"spr_Bad": {)") + c.entry + "}}");
    try {
      sprites.load(file);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // The message must begin with the file's path and a colon; the reason may stand anywhere
      // after that.
      EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << c.name << ": " << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
    }
  }
}

}  // namespace
}  // namespace enginetest
