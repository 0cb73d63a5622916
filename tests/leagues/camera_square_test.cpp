#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "racers/markers.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/stage_facts.h"

// The camera square starts on the start cell of every stage room, where the
// racers stand: its limits, which keep it clear of the title and the head-up
// display, must not push it onto the hedge before the player touches the
// joystick.
namespace leagues::testing {
namespace {

class CameraSquare : public ::testing::TestWithParam<StageOf> {};

TEST_P(CameraSquare, StartsOnTheStartCell) {
  LeagueWorld w(GetParam(), {{"msgs", 1}});
  ASSERT_TRUE(w.frames(3));
  const engine::Instance* square = w.rt().first(racers::kGOD.name);
  // The marker stands at the start cell's centre.
  const engine::Instance* start = w.rt().first(racers::ObjMina::kKind);
  ASSERT_TRUE(square && start);
  constexpr double kHalfCell = 24;
  EXPECT_LE(std::abs(square->x - start->x), kHalfCell)
      << "the square at x " << square->x << ", the start at " << start->x;
  EXPECT_LE(std::abs(square->y - start->y), kHalfCell)
      << "the square at y " << square->y << ", the start at " << start->y;
}

INSTANTIATE_TEST_SUITE_P(Game, CameraSquare, ::testing::ValuesIn(everyStage()), ByStage());

}  // namespace
}  // namespace leagues::testing
