#include <gtest/gtest.h>

#include <ostream>

#include "frontend/obj_select_fases.h"
#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

using engine::Key;

struct Continuation {
  const char* name;
  const char* ini;
  const char* room;  // where the first step leads
  int choice;        // "choice" in the file afterwards; 0: not written
  int fase;          // "fase" in the file afterwards; 0: not written
};
void PrintTo(const Continuation& c, std::ostream* os) {
  *os << c.name;
}

class SelectFasesContinuation : public testing::TestWithParam<Continuation> {};

TEST_P(SelectFasesContinuation, IsObeyedAtTheFirstStep) {
  const Continuation& c = GetParam();
  ScreenRun run("room_SelectFases", c.ini);
  for (const char* room : {"room_Ini_05", "room_Semi_01", "room_Leg_10", "room_Ini_10"})
    run.emptyRoom(room);
  run.frames(1);
  EXPECT_EQ(run.room(), c.room);
  EXPECT_EQ(run.ini("gamb"), 1);
  if (c.choice)
    EXPECT_EQ(run.ini("choice"), c.choice);
  else
    EXPECT_FALSE(run.iniHas("choice"));
  if (c.fase)
    EXPECT_EQ(run.ini("fase"), c.fase);
  else
    EXPECT_FALSE(run.iniHas("fase"));
  // Neither the score nor the frontier is written on the way.
  EXPECT_FALSE(run.iniHas("rank"));
  EXPECT_FALSE(run.iniHas("currentFase"));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SelectFasesContinuation,
    testing::Values(
        Continuation{"NextStage", "gamb=2\nchoice=1\nfase_initial=5\n", "room_Ini_05", 1, 5},
        Continuation{"NextLeague", "gamb=2\nchoice=4\nfase_semiprofessional=1\nfase_average=10\n",
                     "room_Semi_01", 4, 1},
        Continuation{"Credits", "gamb=3\nfase_legendary=10\n", "room_Credits", 0, 0},
        // Hand-edited values outside the ranges enter the nearest stage.
        Continuation{"OutOfRange", "gamb=2\nchoice=0\nfase_initial=99\n", "room_Ini_10", 1, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SelectFasesContinuation, WithoutACommandNothingHappens) {
  ScreenRun run("room_SelectFases", "gamb=1\nchoice=2\n");
  run.frames(3);
  EXPECT_EQ(run.room(), "room_SelectFases");
  EXPECT_FALSE(run.iniHas("fase"));
  EXPECT_EQ(run.ini("choice"), 2);
}

TEST(SelectFasesContinuation, CarriesTheStoredCountersIntoTheFile) {
  ScreenRun run("room_SelectFases", "gamb=2\nchoice=1\nfase_initial=5\nfase_extreme=7\n");
  run.emptyRoom("room_Ini_05");
  run.frames(1);
  EXPECT_EQ(run.ini("fase_extreme"), 7);
  EXPECT_EQ(run.ini("fase_legendary"), 1);
  EXPECT_EQ(run.ini("fase_initial"), 5);
}

TEST(SelectFasesContinuation, WaitsWhileTheHelpIsOpenUntilTheBackspaceThatClosesIt) {
  ScreenRun run("room_SelectFases", "gamb=2\nfase_initial=2\n");
  run.emptyRoom("room_Ini_02");
  run.press(1, 1240, 50).key(5, Key::Backspace);
  run.frames(4);
  EXPECT_EQ(run.room(), "room_SelectFases");
  EXPECT_EQ(run.ini("gamb"), 2);
  run.frames(1);
  EXPECT_EQ(run.room(), "room_Ini_02");
  EXPECT_EQ(run.ini("gamb"), 1);
}

// A stage room that cannot be entered (here one that names a kind the game
// lacks) is tried once: the command is spent and the player stays.
TEST(SelectFasesContinuation, AStageThatCannotBeEnteredIsTriedOnceAndTheScreenStays) {
  ScreenRun run("room_SelectFases", "gamb=2\nchoice=3\nfase_average=4\n");
  engine::RoomData broken;
  broken.name = "room_Ave_04";
  broken.instances.push_back({"obj_NoSuchKind", 0, 0, {}});
  run.room(broken);
  run.start();
  run.frames(1);
  EXPECT_EQ(run.room(), "room_SelectFases");
  EXPECT_EQ(run.ini("gamb"), 1);
  // Had the command run again, it would put this back to 1.
  run.rt().ini().open().write("gamb", 2);
  run.frames(3);
  EXPECT_EQ(run.ini("gamb"), 2);
  EXPECT_EQ(run.room(), "room_SelectFases");
}

}  // namespace
}  // namespace frontend_test
