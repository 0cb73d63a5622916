#include "leagues/average_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;

// Attraction plays from stage 1, caution from stage 6.
constexpr int kAttractionLevel = 3, kCautionLevel = 4;
constexpr int kFirstWins = 1, kLastWins = 8;

StageRules race(int level, int dir, int vencedor = kFirstWins) {
  return raceRules(level, dir, vencedor);
}

// A tier that asks two things of the racer at once: `first` and then
// `second` must both hold, or the racer takes `otherwiseSteps`.
Step both(Test first, Test second, const Steps& bothSteps, const Steps& otherwiseSteps) {
  return chain({when(first, {chain({when(second, bothSteps), otherwise(otherwiseSteps)})}),
                otherwise(otherwiseSteps)});
}

StageTable stage1() {
  return stageRow(everyRacer(8, {range(A::Speed, 3, 6), range(A::Luck, 3, 10),
                                 range(A::Focus, 5, 9), range(A::Attraction, 3, 10)}),
                  race(kAttractionLevel, common::kDown), "spr_Ave_Lab_01");
}

StageTable stage2() {
  return stageRow(
      everyRacer(4, {range(A::Speed, 5, 9),
                     chain({when(atMost(A::Speed, 6), {range(A::Luck, 6, 9), range(A::Focus, 3, 6),
                                                       range(A::Attraction, 5, 10)}),
                            otherwise({range(A::Luck, 2, 5), range(A::Focus, 6, 10),
                                       range(A::Attraction, 1, 4)})})}),
      race(kAttractionLevel, common::kUp), "spr_Ave_Lab_02");
}

StageTable stage3() {
  // Focus draws from one range in both tiers, still at its place in the order.
  return stageRow(
      everyRacer(8, {range(A::Speed, 5, 8),
                     chain({when(atMost(A::Speed, 6), {range(A::Luck, 6, 8), range(A::Focus, 5, 10),
                                                       range(A::Attraction, 3, 6)}),
                            otherwise({range(A::Luck, 4, 6), range(A::Focus, 5, 10),
                                       range(A::Attraction, 5, 10)})})}),
      race(kAttractionLevel, common::kUp), "spr_Ave_Lab_03");
}

StageTable stage4() {
  return stageRow(everyRacer(8, {range(A::Speed, 3, 7), range(A::Luck, 2, 10),
                                 both(is(A::Speed, 3), atLeast(A::Luck, 8),
                                      {range(A::Focus, 9, 10), range(A::Attraction, 1, 2)},
                                      {range(A::Focus, 2, 7), range(A::Attraction, 2, 9)})}),
                  race(kAttractionLevel, common::kRight), "spr_Ave_Lab_04");
}

StageTable stage5() {
  return stageRow(everyRacer(4, {range(A::Speed, 3, 7), range(A::Luck, 3, 7),
                                 both(atMost(A::Speed, 4), atMost(A::Luck, 4),
                                      {range(A::Focus, 6, 8), range(A::Attraction, 3, 6)},
                                      {range(A::Focus, 2, 4), range(A::Attraction, 5, 8)})}),
                  race(kAttractionLevel, common::kRight), "spr_Ave_Lab_05");
}

StageTable stage6() {
  // The tier draws luck and attraction; focus and caution follow untiered.
  return stageRow(
      everyRacer(
          4,
          {range(A::Speed, 3, 6),
           chain({when(atLeast(A::Speed, 5), {range(A::Luck, 1, 4), range(A::Attraction, 7, 10)}),
                  otherwise({range(A::Luck, 3, 7), range(A::Attraction, 1, 5)})}),
           range(A::Focus, 1, 4), range(A::Caution, 1, 6)}),
      race(kCautionLevel, common::kLeft), "spr_Ave_Lab_06", averagePopUp(6),
      respawnAt(1074, 161, common::kLeft));
}

StageTable stage7() {
  return stageRow(
      everyRacer(
          4,
          {range(A::Speed, 5, 8),
           chain({when(atLeast(A::Speed, 7), {range(A::Luck, 1, 4), range(A::Focus, 6, 10),
                                              range(A::Attraction, 1, 4), range(A::Caution, 1, 4)}),
                  otherwise({range(A::Luck, 4, 8), range(A::Focus, 4, 8),
                             range(A::Attraction, 1, 9), range(A::Caution, 3, 8)})})}),
      race(kCautionLevel, common::kUp), "spr_Ave_Lab_07", nullptr,
      respawnAt(131, 1263, common::kRight));
}

StageTable stage8() {
  return stageRow(
      everyRacer(4, {range(A::Speed, 5, 7), range(A::Luck, 2, 6), range(A::Focus, 6, 10),
                     range(A::Attraction, 6, 10), range(A::Caution, 1, 10)}),
      race(kCautionLevel, common::kUp), "spr_Ave_Lab_08", nullptr,
      respawnAt(141, 1375, common::kUp));
}

StageTable stage9() {
  return stageRow(
      everyRacer(8, {range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 5, 10),
                     range(A::Attraction, 1, 10), range(A::Caution, 1, 6)}),
      race(kCautionLevel, common::kLeft, kLastWins), "spr_Ave_Lab_09_Semi_Lab_07", averagePopUp(9),
      respawnAt(61, 655, common::kRight));
}

StageTable stage10() {
  return stageRow(everyRacer(8, {range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 1, 3),
                                 range(A::Attraction, 1, 9), range(A::Caution, 1, 6)}),
                  race(kCautionLevel, common::kUp), "spr_Ave_Lab_10", averagePopUp(10),
                  respawnAt(309, 1444, common::kUp));
}

LeagueTable build() {
  return {.number = kAverageLeague,
          .stages = {stage1(), stage2(), stage3(), stage4(), stage5(), stage6(), stage7(), stage8(),
                     stage9(), stage10()}};
}

}  // namespace

const LeagueTable& averageTable() {
  static const LeagueTable table = build();
  return table;
}

}  // namespace leagues
