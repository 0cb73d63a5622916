#include "leagues/intermediate_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;

// Focus plays from stage 1, attraction from stage 7.
constexpr int kFocusLevel = 2, kAttractionLevel = 3;

StageRules race(int level, int dir) {
  return raceRules(level, dir, 1);
}

// Stages 3 and 4 share their draws as well as their maze.
Steps sharedMazeDraws() {
  return {range(A::Speed, 3, 7),
          chain({when(atMost(A::Speed, 4), {range(A::Luck, 4, 6), range(A::Focus, 4, 7)}),
                 when(atMost(A::Speed, 6), {range(A::Luck, 2, 5), range(A::Focus, 2, 6)}),
                 otherwise({range(A::Luck, 2, 4), range(A::Focus, 2, 5)})})};
}

constexpr const char* kSharedMaze = "spr_Int_Lab_03_04_05";
constexpr const char* kLastMaze = "spr_Int_Lab_09_10";

StageTable stage1() {
  // Slow racers are lucky and steady; at speeds 4 and 6 luck and focus share
  // twelve points between them and the speed.
  return stageRow(
      everyRacer(
          4,
          {range(A::Speed, 3, 6),
           chain({when(is(A::Speed, 3), {range(A::Luck, 5, 8), range(A::Focus, 5, 9)}),
                  when(is(A::Speed, 5), {range(A::Luck, 1, 4), range(A::Focus, 2, 4)}),
                  otherwise({range(A::Luck, 1, 4), derived(A::Focus, 12, {A::Speed, A::Luck})})})}),
      race(kFocusLevel, common::kRight), "spr_Int_Lab_01", intermediatePopUp(1));
}

StageTable stage2() {
  return stageRow(
      everyRacer(8,
                 {range(A::Speed, 3, 7),
                  chain({when(atMost(A::Speed, 4), {range(A::Luck, 5, 8), range(A::Focus, 6, 10)}),
                         when(is(A::Speed, 5), {range(A::Luck, 2, 6), range(A::Focus, 3, 6)}),
                         otherwise({range(A::Luck, 2, 6), range(A::Focus, 2, 4)})})}),
      race(kFocusLevel, common::kUp), "spr_Int_Lab_02");
}

StageTable sharedMaze(int racers) {
  return stageRow(everyRacer(racers, sharedMazeDraws()), race(kFocusLevel, common::kUp),
                  kSharedMaze);
}

StageTable stage5() {
  return stageRow(
      everyRacer(4, {range(A::Speed, 4, 6), range(A::Luck, 2, 6), range(A::Focus, 2, 5)}),
      race(kFocusLevel, common::kUp), kSharedMaze, intermediatePopUp(5));
}

StageTable stage6() {
  return stageRow(
      everyRacer(4, {range(A::Speed, 3, 7),
                     chain({when(is(A::Speed, 3), {range(A::Luck, 6, 10), range(A::Focus, 4, 10)}),
                            otherwise({range(A::Luck, 2, 6), range(A::Focus, 1, 5)})})}),
      race(kFocusLevel, common::kUp), "spr_Int_Lab_06");
}

StageTable stage7() {
  return stageRow(
      everyRacer(4, {range(A::Speed, 5, 9),
                     chain({when(atMost(A::Speed, 6), {range(A::Luck, 5, 9), range(A::Focus, 5, 10),
                                                       range(A::Attraction, 1, 5)}),
                            otherwise({range(A::Luck, 2, 7), range(A::Focus, 3, 7),
                                       range(A::Attraction, 4, 8)})})}),
      race(kAttractionLevel, common::kRight), "spr_Int_Lab_07", intermediatePopUp(7));
}

StageTable stage8() {
  return stageRow(
      everyRacer(8, {range(A::Speed, 5, 8),
                     chain({when(atMost(A::Speed, 6), {range(A::Luck, 3, 7), range(A::Focus, 4, 9),
                                                       range(A::Attraction, 1, 10)}),
                            otherwise({range(A::Luck, 2, 5), range(A::Focus, 5, 10),
                                       range(A::Attraction, 1, 7)})})}),
      race(kAttractionLevel, common::kDown), "spr_Int_Lab_08");
}

StageTable stage9() {
  return stageRow(
      everyRacer(8, {range(A::Speed, 4, 9),
                     chain({when(atMost(A::Speed, 6), {range(A::Luck, 4, 9), range(A::Focus, 3, 6),
                                                       range(A::Attraction, 3, 9)}),
                            otherwise({range(A::Luck, 3, 6), range(A::Focus, 4, 8),
                                       range(A::Attraction, 4, 6)})})}),
      race(kAttractionLevel, common::kDown), kLastMaze);
}

// Luck, not speed, picks the ranges here.
StageTable stage10() {
  return stageRow(
      everyRacer(
          8, {range(A::Speed, 4, 8), range(A::Luck, 4, 8),
              chain({when(atMost(A::Luck, 6), {range(A::Focus, 3, 7), range(A::Attraction, 1, 10)}),
                     otherwise({range(A::Focus, 2, 6), range(A::Attraction, 3, 7)})})}),
      race(kAttractionLevel, common::kDown), kLastMaze);
}

LeagueTable build() {
  return {.number = kIntermediateLeague,
          .stages = {stage1(), stage2(), sharedMaze(4), sharedMaze(8), stage5(), stage6(), stage7(),
                     stage8(), stage9(), stage10()}};
}

}  // namespace

const LeagueTable& intermediateTable() {
  static const LeagueTable table = build();
  return table;
}

}  // namespace leagues
