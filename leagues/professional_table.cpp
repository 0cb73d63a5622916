#include "leagues/professional_table.h"

#include "common/heading.h"
#include "leagues/stage_builders.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown, common::kLeft, common::kRight, common::kUp;

constexpr int kLevel = 4;  // speed, luck, focus, attraction and caution

StageRules race(int dir, int vencedor = 1, int pool = 0) {
  return raceRules(kLevel, dir, vencedor, pool);
}

Steps focusAttractionCaution(int fLo, int fHi, int aLo, int aHi, int cLo, int cHi) {
  return {range(A::Focus, fLo, fHi), range(A::Attraction, aLo, aHi), range(A::Caution, cLo, cHi)};
}

// One tier of stages 8 to 10: a drawn speed and the ranges that go with it.
struct SpeedTier {
  int speed;
  int lLo, lHi, fLo, fHi, aLo, aHi, cLo, cHi;
};

Tier speedTier(const SpeedTier& t) {
  Steps steps{range(A::Luck, t.lLo, t.lHi)};
  for (Step& s : focusAttractionCaution(t.fLo, t.fHi, t.aLo, t.aHi, t.cLo, t.cHi))
    steps.push_back(std::move(s));
  return when(is(A::Speed, t.speed), std::move(steps));
}

Steps tieredBySpeed(int lo, int hi, const SpeedTier& a, const SpeedTier& b, const SpeedTier& c) {
  return {range(A::Speed, lo, hi), chain({speedTier(a), speedTier(b), speedTier(c)})};
}

StageTable stage1() {
  Steps steps{rotation(A::Speed, {5, 6, 7, 8}), fixed(A::Luck, 0)};
  for (Step& s : focusAttractionCaution(1, 4, 7, 10, 8, 10)) steps.push_back(std::move(s));
  return {.draws = {4, std::move(steps)},
          .respawn = respawnAt(580, 1107, kUp),
          .elbows = {{1, 2, Turn::Down}},
          .rules = race(kUp),
          .popUp = professionalPopUp(1),
          .picture = "spr_Pro_Lab_01"};
}

StageTable stage2() {
  return {.draws = {4,
                    {range(A::Speed, 4, 7), range(A::Luck, 2, 6), range(A::Focus, 5, 8),
                     range(A::Attraction, 1, 9), range(A::Caution, 1, 4)}},
          .respawn = respawnAt(332, 1487, kUp),
          .elbows = {{1, 2, Turn::Down}},
          .rules = race(kUp),
          .picture = "spr_Pro_Lab_02_03"};
}

StageTable stage3() {
  return {.draws = {8,
                    {range(A::Speed, 4, 8), range(A::Luck, 2, 6), range(A::Focus, 3, 8),
                     range(A::Attraction, 1, 10), range(A::Caution, 1, 5)}},
          .respawn = respawnAt(332, 1487, kUp),
          .elbows = {{1, 4, Turn::Up}},
          .rules = race(kUp, 8),
          .picture = "spr_Pro_Lab_02_03"};
}

StageTable stage4() {
  return {.draws = {4,
                    {range(A::Speed, 4, 8),
                     chain({when(atMost(A::Speed, 5), {range(A::Luck, 4, 7)}),
                            otherwise({range(A::Luck, 6, 10)})}),
                     range(A::Focus, 6, 10), range(A::Attraction, 5, 10), range(A::Caution, 1, 4)}},
          .respawn = respawnAt(76, 1203, kRight),
          .elbows = {{1, 4, Turn::Up}},
          .rules = race(kUp),
          .picture = "spr_Pro_Lab_04"};
}

StageTable stage5() {
  return {.draws = {8,
                    {range(A::Speed, 3, 5), range(A::Luck, 5, 10), range(A::Focus, 2, 5),
                     range(A::Attraction, 1, 9),
                     chain({when(atLeast(A::Attraction, 6), {range(A::Caution, 1, 3)}),
                            otherwise({range(A::Caution, 2, 4)})})}},
          .respawn = respawnAt(646, 145, kDown),
          .elbows = {{2, 1, Turn::Up}},
          .rules = race(kRight),
          .picture = "spr_Pro_Lab_05"};
}

// Stages 6 and 7 share their maze and draws; luck and caution both follow
// speed, so both are drawn before focus and attraction.
StageTable sharedMaze67(int pool) {
  return {.draws = {8,
                    {range(A::Speed, 5, 8),
                     chain({when(is(A::Speed, 5), {fixed(A::Luck, 5), range(A::Caution, 4, 7)}),
                            otherwise({range(A::Luck, 4, 5), range(A::Caution, 4, 8)})}),
                     range(A::Focus, 5, 10), range(A::Attraction, 5, 10)}},
          .respawn = respawnAt(86, 694, kRight),
          .elbows = {{2, 1, Turn::Down}},
          .rules = race(kUp, 1, pool),
          .picture = "spr_Pro_Lab_06_07"};
}

StageTable sharedMaze89(int stage, int vencedor) {
  return {.draws = {8, tieredBySpeed(6, 8, {6, 2, 5, 4, 5, 3, 5, 3, 6}, {7, 4, 6, 5, 7, 3, 6, 4, 6},
                                     {8, 5, 7, 6, 10, 5, 10, 5, 7})},
          .respawn = respawnAt(720, 706, kUp),
          .elbows = {{1, 2, Turn::Down}},
          .rules = race(kUp, vencedor),
          .popUp = professionalPopUp(stage),
          .picture = "spr_Pro_Lab_08_09"};
}

StageTable stage10() {
  return {.draws = {8, tieredBySpeed(5, 7, {5, 5, 7, 5, 10, 3, 5, 6, 8},
                                     {6, 4, 7, 4, 10, 3, 8, 5, 8}, {7, 4, 6, 3, 10, 5, 10, 4, 8})},
          .respawn = respawnAt(491, 591, kRight),
          .elbows = {{1, 3, Turn::Down}},
          .teleportHeading = kRight,
          .rules = race(kUp, 1, 15),
          .popUp = professionalPopUp(10),
          .picture = "spr_Pro_Lab_10"};
}

LeagueTable build() {
  return {.number = kProfessionalLeague,
          .stages = {stage1(), stage2(), stage3(), stage4(), stage5(), sharedMaze67(0),
                     sharedMaze67(15), sharedMaze89(8, 1), sharedMaze89(9, 8), stage10()}};
}

}  // namespace

const LeagueTable& professionalTable() {
  static const LeagueTable table = build();
  return table;
}

}  // namespace leagues
