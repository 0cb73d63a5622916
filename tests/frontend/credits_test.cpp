/*
 * Runs the credits room for set numbers of frames and checks the roll's position, the drifting
 * camera square, the tints and images drawn, and the way out by Escape. State is read from the
 * live objects and from the draws of the last frame, so each check belongs to the frame just run.
 */
#include <gtest/gtest.h>

#include "frontend/obj_credits.h"
#include "race/obj_god.h"
#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

using frontend::ObjCredits;

// The position drops by one a frame from 710: after frame 1959 it is 710 - 1959 = -1249, and the
// next step, to -1250, shows as 800. A full round is therefore 800 + 1250 = 2050 frames.
TEST(Credits, TheRollWrapsFromMinus1250To800) {
  struct Sample {
    long frame;
    int subida;
  };
  const Sample samples[] = {{1, 709},    {2, 708},    {1959, -1249},
                            {1960, 800}, {1961, 799}, {1960 + 2050, 800}};
  ScreenRun run("room_Credits");
  long done = 0;
  for (const Sample& s : samples) {
    // Sample frames are absolute, so only the difference is run; the samples must stay in
    // ascending order.
    run.frames(s.frame - done);
    done = s.frame;
    EXPECT_EQ(run.the<ObjCredits>().subida, s.subida) << "frame " << s.frame;
  }
  // The last sample leaves the roll at 800, and this image hangs 1200 below it.
  for (const auto& call : run.drawn("spr_Txt_Wendip")) EXPECT_EQ(call.y, 800 + 1200);
}

TEST(Credits, TheCameraSquareDriftsDownAndRestsFiftyAboveTheBottom) {
  ScreenRun run("room_Credits");
  const double startY = run.the<race::ObjGOD>().y;
  run.frames(1);
  EXPECT_EQ(run.the<race::ObjGOD>().credits, 1);
  EXPECT_EQ(run.the<race::ObjGOD>().y, startY + 1);
  // Long enough for the square to reach its resting height and stay there.
  run.frames(2000);
  EXPECT_EQ(run.the<race::ObjGOD>().y, run.rt().roomHeight() - 50);
  EXPECT_GE(run.the<race::ObjGOD>().x, 50);
  EXPECT_LE(run.the<race::ObjGOD>().x, run.rt().roomWidth() - 50);
}

TEST(Credits, NamesFlashFromRedWhileLabelsAndHeadingsStayUntinted) {
  ScreenRun run("room_Credits");
  run.frames(1);
  for (const char* name : {"spr_Txt_Quillobardo", "spr_Txt_KORVENT", "spr_ENG_Txt_Vessrick"})
    for (const auto& call : run.drawn(name)) EXPECT_EQ(call.colour, 255u) << name;
  EXPECT_EQ(run.drawn("spr_Txt_Quillobardo").size(), 5u);
  for (const char* label : {"spr_ENG_Txt_Credits", "spr_Txt_Designer", "spr_ENG_Txt_Thanks"}) {
    ASSERT_EQ(run.drawn(label).size(), 1u) << label;
    EXPECT_EQ(run.drawn(label)[0].colour, 0xFFFFFFu) << label;
  }
  run.frames(1);
  EXPECT_EQ(run.drawn("spr_Txt_Wendip")[0].colour, 16711680u);
}

// Only a language of 0 gives the Portuguese images; a missing setting and an unknown 3 both give
// the English ones.
TEST(Credits, ImagesFollowTheLanguageExceptTheDesignerLabel) {
  struct Case {
    const char* ini;
    const char* heading;
    const char* vessrick;
  };
  for (const Case& c : {Case{"idioma=0\n", "spr_BRA_Txt_Credits", "spr_BRA_Txt_Vessrick"},
                        Case{"idioma=1\n", "spr_ENG_Txt_Credits", "spr_ENG_Txt_Vessrick"},
                        Case{"", "spr_ENG_Txt_Credits", "spr_ENG_Txt_Vessrick"},
                        Case{"idioma=3\n", "spr_ENG_Txt_Credits", "spr_ENG_Txt_Vessrick"}}) {
    ScreenRun run("room_Credits", c.ini);
    run.frames(1);
    EXPECT_EQ(run.the<ObjCredits>().credits, c.heading) << c.ini;
    EXPECT_EQ(run.the<ObjCredits>().vessrick, c.vessrick) << c.ini;
    EXPECT_EQ(run.drawn("spr_Txt_Designer").size(), 1u);
  }
}

TEST(Credits, EscapeReturnsToTheMainMenuAndWritesNothing) {
  ScreenRun run("room_Credits", "idioma=0\n");
  run.emptyRoom("room_MainMenu");
  run.key(300, engine::Key::Escape);
  run.frames(299);
  // Taken just before the frame that handles Escape, so the comparison covers exactly what leaving
  // does to the stored values.
  const auto before = run.rt().ini().values();
  run.frames(1);
  EXPECT_EQ(run.room(), "room_MainMenu");
  EXPECT_EQ(run.rt().ini().values(), before);
}

}  // namespace
}  // namespace frontend_test
