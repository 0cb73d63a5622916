#include "leagues/average_table.h"

#include "common/heading.h"

namespace leagues {
namespace {

using A = Attribute;

// Attraction plays from stage 1, caution from stage 6.
constexpr int kAttractionLevel = 3, kCautionLevel = 4;
constexpr int kFirstWins = 1, kLastWins = 8;

StageRules race(int level, int dir, int vencedor = kFirstWins) {
  return {.complex = level, .dir = dir, .vencedor = vencedor};
}

// The marker stands 6 pixels left of and above the point it marks.
RespawnPoint respawnAt(int x, int y, int heading) {
  return {x, y, heading, x - 6, y - 6};
}

// A tier that asks two things of the racer at once: `first` and then
// `second` must both hold, or the racer takes `otherwiseSteps`.
Step both(Test first, Test second, const Steps& bothSteps, const Steps& otherwiseSteps) {
  return chain({when(first, {chain({when(second, bothSteps), otherwise(otherwiseSteps)})}),
                otherwise(otherwiseSteps)});
}

StageTable stage1() {
  return {.draws = {8,
                    {range(A::Speed, 3, 6), range(A::Luck, 3, 10), range(A::Focus, 5, 9),
                     range(A::Attraction, 3, 10)}},
          .rules = race(kAttractionLevel, common::kDown),
          .picture = "spr_Ave_Lab_01"};
}

StageTable stage2() {
  return {.draws = {4,
                    {range(A::Speed, 5, 9),
                     chain({when(atMost(A::Speed, 6), {range(A::Luck, 6, 9), range(A::Focus, 3, 6),
                                                       range(A::Attraction, 5, 10)}),
                            otherwise({range(A::Luck, 2, 5), range(A::Focus, 6, 10),
                                       range(A::Attraction, 1, 4)})})}},
          .rules = race(kAttractionLevel, common::kUp),
          .picture = "spr_Ave_Lab_02"};
}

StageTable stage3() {
  // Focus draws from one range in both tiers, still at its place in the order.
  return {.draws = {8,
                    {range(A::Speed, 5, 8),
                     chain({when(atMost(A::Speed, 6), {range(A::Luck, 6, 8), range(A::Focus, 5, 10),
                                                       range(A::Attraction, 3, 6)}),
                            otherwise({range(A::Luck, 4, 6), range(A::Focus, 5, 10),
                                       range(A::Attraction, 5, 10)})})}},
          .rules = race(kAttractionLevel, common::kUp),
          .picture = "spr_Ave_Lab_03"};
}

StageTable stage4() {
  return {.draws = {8,
                    {range(A::Speed, 3, 7), range(A::Luck, 2, 10),
                     both(is(A::Speed, 3), atLeast(A::Luck, 8),
                          {range(A::Focus, 9, 10), range(A::Attraction, 1, 2)},
                          {range(A::Focus, 2, 7), range(A::Attraction, 2, 9)})}},
          .rules = race(kAttractionLevel, common::kRight),
          .picture = "spr_Ave_Lab_04"};
}

StageTable stage5() {
  return {.draws = {4,
                    {range(A::Speed, 3, 7), range(A::Luck, 3, 7),
                     both(atMost(A::Speed, 4), atMost(A::Luck, 4),
                          {range(A::Focus, 6, 8), range(A::Attraction, 3, 6)},
                          {range(A::Focus, 2, 4), range(A::Attraction, 5, 8)})}},
          .rules = race(kAttractionLevel, common::kRight),
          .picture = "spr_Ave_Lab_05"};
}

StageTable stage6() {
  // The tier draws luck and attraction; focus and caution follow untiered.
  return {.draws = {4,
                    {range(A::Speed, 3, 6),
                     chain({when(atLeast(A::Speed, 5),
                                 {range(A::Luck, 1, 4), range(A::Attraction, 7, 10)}),
                            otherwise({range(A::Luck, 3, 7), range(A::Attraction, 1, 5)})}),
                     range(A::Focus, 1, 4), range(A::Caution, 1, 6)}},
          .respawn = respawnAt(1074, 161, common::kLeft),
          .rules = race(kCautionLevel, common::kLeft),
          .popUp = averagePopUp(6),
          .picture = "spr_Ave_Lab_06"};
}

StageTable stage7() {
  return {.draws = {4,
                    {range(A::Speed, 5, 8),
                     chain({when(atLeast(A::Speed, 7),
                                 {range(A::Luck, 1, 4), range(A::Focus, 6, 10),
                                  range(A::Attraction, 1, 4), range(A::Caution, 1, 4)}),
                            otherwise({range(A::Luck, 4, 8), range(A::Focus, 4, 8),
                                       range(A::Attraction, 1, 9), range(A::Caution, 3, 8)})})}},
          .respawn = respawnAt(131, 1263, common::kRight),
          .rules = race(kCautionLevel, common::kUp),
          .picture = "spr_Ave_Lab_07"};
}

StageTable stage8() {
  return {.draws = {4,
                    {range(A::Speed, 5, 7), range(A::Luck, 2, 6), range(A::Focus, 6, 10),
                     range(A::Attraction, 6, 10), range(A::Caution, 1, 10)}},
          .respawn = respawnAt(141, 1375, common::kUp),
          .rules = race(kCautionLevel, common::kUp),
          .picture = "spr_Ave_Lab_08"};
}

StageTable stage9() {
  return {.draws = {8,
                    {range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 5, 10),
                     range(A::Attraction, 1, 10), range(A::Caution, 1, 6)}},
          .respawn = respawnAt(61, 655, common::kRight),
          .rules = race(kCautionLevel, common::kLeft, kLastWins),
          .popUp = averagePopUp(9),
          .picture = "spr_Ave_Lab_09_Semi_Lab_07"};
}

StageTable stage10() {
  return {.draws = {8,
                    {range(A::Speed, 5, 8), range(A::Luck, 2, 6), range(A::Focus, 1, 3),
                     range(A::Attraction, 1, 9), range(A::Caution, 1, 6)}},
          .respawn = respawnAt(309, 1444, common::kUp),
          .rules = race(kCautionLevel, common::kUp),
          .popUp = averagePopUp(10),
          .picture = "spr_Ave_Lab_10"};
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
