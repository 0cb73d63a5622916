/*
 * Runs the make_sprites tool as a separate process and judges it by what it leaves behind: exit
 * status, error output, the runtime manifest and the PNG strips. A test gives makeSprites one or
 * more JSON manifests and an output folder, checks the status it returns, and then reads the
 * pictures back through loadPng and rgbAt. The long strip is also loaded through the engine's
 * SpriteLibrary, so that tool and runtime are held to the same frame layout. Tests share no state,
 * because each works in a temporary folder of its own.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/sprites.h"
#include "tests/support/temp_folder.h"

namespace {

using nlohmann::json;

struct ToolRun {
  // The exit code the shell passes on, or -1 when the shell did not end by exiting. A tool that
  // crashes therefore gives neither the 0 of success nor the 1 of a reported error.
  int status;
  std::string err;
};

// Builds one shell command from the tool, the output folder and the manifests in the order given,
// and waits for it to end. The paths are joined with plain spaces, so they must hold no spaces or
// shell characters.
ToolRun makeSprites(const std::filesystem::path& out, const std::vector<std::string>& manifests) {
  // The link leads to the running test binary, so the tool is found whatever the working directory
  // is. The first parent_path drops the file name and the second its folder: build/tests/x leads
  // to build/tools/make_sprites.
  const std::filesystem::path tool =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
      "make_sprites";
  std::string command = tool.string() + " " + out.string();
  for (const std::string& m : manifests) command += " " + m;
  // Kept beside the output folder, not in it: the shell opens this file before the tool starts,
  // when the output folder may not exist yet.
  const std::filesystem::path err = out.parent_path() / "err.txt";
  const int raw = std::system((command + " 2>" + err.string()).c_str());
  std::ifstream in(err);
  // std::system returns a wait status, not an exit code, hence the macros. The stream iterators
  // keep spaces and line breaks, so messages can be searched as they were printed.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
          std::string((std::istreambuf_iterator<char>(in)), {})};
}

// The caller owns the surface. It is null when the file is missing or cannot be decoded, so tests
// assert on it before they read pixels.
std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loadPng(const std::filesystem::path& f) {
  return {IMG_Load(f.c_str()), SDL_FreeSurface};
}

// Colour of one pixel as 0xRRGGBB with alpha dropped, so red 0xd0, green 0x30 and blue 0x30 give
// 0xd03030. The point must lie inside the surface; there is no bounds check.
std::uint32_t rgbAt(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  // Rows are pitch bytes apart, which can be more than width times pixel size. Copying just
  // BytesPerPixel bytes into a zeroed value handles three-byte pixels and needs no alignment.
  std::memcpy(&value,
              static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
              s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return (r << 16) | (g << 8) | b;
}

TEST(MakeSprites, DrawsStripsAndWritesTheRuntimeManifest) {
  testsupport::TempFolder folder;
  const ToolRun run =
      makeSprites(folder / "sprites", {PARDELUME_TEST_FIXTURES "/app/sprites.json"});
  ASSERT_EQ(run.status, 0) << run.err;

  std::ifstream in(folder / "sprites" / "sprites.json");
  const json manifest = json::parse(in);
  // Whole objects are compared, so a missing or an extra key fails as well as a wrong value; the
  // order of keys does not matter.
  EXPECT_EQ(manifest["spr_TestBox"], json::parse(R"({"size": [40, 40], "origin": [0, 0],
      "box": [0, 0, 40, 40], "speed": 0, "frames": 2, "columns": 2,
      "image": "spr_TestBox.png"})"));
  EXPECT_EQ(manifest["spr_TestBall"], json::parse(R"({"size": [64, 64], "origin": [32, 32],
      "box": [16, 16, 48, 48], "speed": 1, "frames": 1, "columns": 1,
      "image": "spr_TestBall.png"})"));

  auto box = loadPng(folder / "sprites" / "spr_TestBox.png");
  ASSERT_TRUE(box) << IMG_GetError();
  EXPECT_EQ(box->w, 80);  // two frames side by side
  EXPECT_EQ(box->h, 40);
  EXPECT_EQ(rgbAt(box.get(), 20, 20), 0xd03030u);  // frame 0
  // Column 39 is the last of frame 0 and column 40 the first of frame 1, so an edge blurred or
  // shifted by one pixel shows here.
  EXPECT_EQ(rgbAt(box.get(), 39, 39), 0xd03030u);  // frames do not bleed into each other
  EXPECT_EQ(rgbAt(box.get(), 40, 0), 0x3050d0u);   // frame 1
  auto ball = loadPng(folder / "sprites" / "spr_TestBall.png");
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->w, 64);
  EXPECT_EQ(ball->h, 64);
}

TEST(MakeSprites, ErrorsNameTheManifestAndTheSprite) {
  struct Case {
    const char* manifest;
    // Fragments that must all occur in the error output, in no fixed order.
    std::vector<std::string> says;
  };
  // The cases go from text that does not parse, through a wrong top level, to faults inside one
  // sprite. Frames are counted from 0: in the "frame 1" case the empty first frame is accepted and
  // the second is an object where a list belongs.
  const Case cases[] = {
      {R"({"spr_A": {"size": [8, 8], "draw": [)", {"broken.json", "parse error"}},
      {R"([1, 2])", {"broken.json", "object of sprites"}},
      {R"({"spr_A": {"size": [8, 8], "draw": [{"rect": [0, 0, 8, 8], "fill": "red"}]}})",
       {"broken.json", "sprite spr_A", "colour \"red\""}},
      {R"({"spr_A": {"size": [8, 8], "draw": [{"star": [4, 4]}]}})",
       {"sprite spr_A", "unknown operation"}},
      {R"({"spr_A": {"draw": []}})", {"sprite spr_A", "size"}},
      {R"({"spr_A": {"size": [0, 8], "draw": []}})", {"sprite spr_A", "size must be positive"}},
      {R"({"spr_A": {"size": [8, 8]}})", {"sprite spr_A", "neither frames nor draw"}},
      {R"({"spr_A": {"size": [8, 8], "frames": [[], {"rect": 1}]}})", {"sprite spr_A", "frame 1"}},
      {R"({"spr_A": {"size": [8, 8], "draw": [{"text": "x", "at": [0, 0], "align": "middle"}]}})",
       {"sprite spr_A", "align"}},
      {R"({"spr_A": {"size": [8, 8], "box": [0, 0, 8], "draw": []}})", {"sprite spr_A", "box"}},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so the check for a missing sprites.json cannot be upset by
    // another case.
    testsupport::TempFolder folder;
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // tool reads it.
    std::ofstream(folder / "broken.json") << c.manifest;
    const ToolRun run = makeSprites(folder / "out", {(folder / "broken.json").string()});
    EXPECT_EQ(run.status, 1) << c.manifest;
    for (const std::string& part : c.says)
      EXPECT_NE(run.err.find(part), std::string::npos) << c.manifest << " -> " << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "out" / "sprites.json")) << c.manifest;
  }
}

// A strip wider than some graphics cards take as one texture goes on in rows,
// as evenly filled as they can be, and the runtime finds each frame in its row.
TEST(MakeSprites, ALongStripGoesOnInEvenRows) {
  testsupport::TempFolder folder;
  std::string frames;
  // The number is written in decimal but read as hex digits: k = 3 gives "#000013", which is blue
  // 0x13. This matches 0x10 + k below as long as k stays under 10.
  for (int k = 0; k < 7; ++k)
    frames += std::string(k ? "," : "") + R"([{"rect": [0, 0, 1200, 10], "fill": "#0000)" +
              std::to_string(10 + k) + R"("}])";
  std::ofstream(folder / "long.json")
      << R"({"spr_Long": {"size": [1200, 10], "frames": [)" + frames + "]}}";
  const ToolRun run = makeSprites(folder / "sprites", {(folder / "long.json").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  auto strip = loadPng(folder / "sprites" / "spr_Long.png");
  ASSERT_TRUE(strip);
  // Seven frames of 1200 need two rows; four to a row gives 4 * 1200 = 4800 across and 2 * 10 = 20
  // down.
  EXPECT_EQ(strip->w, 4800);  // four frames and three, not six and one
  EXPECT_EQ(strip->h, 20);
  engine::SpriteLibrary sprites;
  sprites.load(folder / "sprites" / "sprites.json");
  const engine::Sprite& s = *sprites.find("spr_Long");
  EXPECT_EQ(s.framesPerRow(), 4);
  // Samples a point 5 pixels inside each frame. Frame 5 is column 1 of row 1, so it is read at
  // (1205, 15) and must be 0x15.
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(
        rgbAt(strip.get(), k % s.framesPerRow() * s.width + 5, k / s.framesPerRow() * s.height + 5),
        Uint32(0x10 + k))
        << "frame " << k;
}

// A text leaves the drawing pen where it ended; a circle drawn after it must
// not start with a line from there.
TEST(MakeSprites, AShapeAfterATextStartsAfresh) {
  testsupport::TempFolder folder;
  std::ofstream(folder / "pen.json") << R"({"spr_Pen": {"size": [100, 100], "draw": [
      {"rect": [0, 0, 100, 100], "fill": "#ffffff"},
      {"text": "A", "at": [2, 2], "size": 10, "fill": "#000000"},
      {"circle": [70, 70, 20], "stroke": "#000000", "width": 3}]}})";
  const ToolRun run = makeSprites(folder / "sprites", {(folder / "pen.json").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  auto pen = loadPng(folder / "sprites" / "spr_Pen.png");
  ASSERT_TRUE(pen);
  EXPECT_EQ(rgbAt(pen.get(), 90, 70), 0x000000u);  // on the circle
  // This point is about 41 pixels from the centre, twice the radius, so black here could come only
  // from a joining line.
  EXPECT_EQ(rgbAt(pen.get(), 45, 37), 0xffffffu);  // between the text and the circle
}

TEST(MakeSprites, ASpriteDefinedInTwoManifestsIsAnError) {
  testsupport::TempFolder folder;
  // Both files hold the same definition, so even an identical repeat is refused.
  const char* sprite = R"({"spr_A": {"size": [8, 8], "draw": []}})";
  std::ofstream(folder / "one.json") << sprite;
  std::ofstream(folder / "two.json") << sprite;
  const ToolRun run =
      makeSprites(folder / "out", {(folder / "one.json").string(), (folder / "two.json").string()});
  EXPECT_EQ(run.status, 1);
  // The message leads with the manifest that repeats the name, the second one given, and then
  // names the first.
  EXPECT_NE(run.err.find("two.json: sprite spr_A is already defined in"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("one.json"), std::string::npos) << run.err;
}

}  // namespace
