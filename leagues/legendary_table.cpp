// The Legendary league's ten stages. Every racer draws its speed first; the
// speed picks the tier of the rest. The pool in each stage is what the player
// spends on the racer bet on, whose draws the points editor replaces.
#include "common/heading.h"
#include "leagues/obj_leg.h"

namespace leagues {
namespace {

using A = Attribute;
using common::kDown;
using common::kLeft;
using common::kRight;
using common::kUp;

constexpr int kRacers = 8;
constexpr int kLevel = 5;

// Ranges of one speed tier, in the order luck, focus, attraction, caution
// and, where the tier holds it, intelligence. A range lo..lo is a fixed value
// and takes no draw.
struct Band {
  int lo, hi;
};
struct SpeedTier {
  int speed;
  Band luck, focus, attraction, caution;
  Band intelligence = {0, 0};  // {0, 0}: drawn after the tiers instead
};

Step band(A a, Band b) {
  return b.lo == b.hi ? fixed(a, b.lo) : range(a, b.lo, b.hi);
}

// Speed lo..hi, then the tier of the drawn speed, then intelligence from
// `intelligence` where the tiers leave it out.
StageDraws bySpeed(Band speed, std::initializer_list<SpeedTier> tiers, Band intelligence = {}) {
  std::vector<Tier> chainTiers;
  for (const SpeedTier& t : tiers) {
    Steps s{band(A::Luck, t.luck), band(A::Focus, t.focus), band(A::Attraction, t.attraction),
            band(A::Caution, t.caution)};
    if (t.intelligence.lo != 0) s.push_back(band(A::Intelligence, t.intelligence));
    chainTiers.push_back(when(is(A::Speed, t.speed), std::move(s)));
  }
  Step tiered;
  tiered.kind = Step::Kind::Chain;
  tiered.tiers = std::move(chainTiers);
  Steps each{band(A::Speed, speed), std::move(tiered)};
  if (intelligence.lo != 0) each.push_back(band(A::Intelligence, intelligence));
  return StageDraws{kRacers, std::move(each), {}};
}

// The marker stands 6 pixels left of and above the point in every stage.
RespawnPoint respawnAt(int x, int y, int heading) {
  return {x, y, heading, x - 6, y - 6};
}

StageRules decideRules(int dir, int vencedor, int pool) {
  return {kLevel, dir, vencedor, 1, pool};
}

StageTable stage1() {
  StageTable s;
  s.draws = bySpeed({7, 9},
                    {
                        {7, {6, 8}, {5, 7}, {2, 10}, {2, 4}},
                        {8, {6, 7}, {6, 7}, {3, 10}, {3, 4}},
                        {9, {5, 7}, {6, 8}, {4, 10}, {3, 5}},
                    },
                    {1, 5});
  s.respawn = respawnAt(68, 1145, kRight);
  s.elbows = {{kLeft, kUp, Turn::Down}, {kLeft, kDown, Turn::Up}};
  s.teleportHeading = kDown;
  s.rules = decideRules(kRight, 1, 25);
  s.picture = "spr_Leg_Lab_01";
  return s;
}

StageTable stage2() {
  StageTable s;
  s.draws = bySpeed({5, 8},
                    {
                        {5, {5, 7}, {5, 7}, {1, 4}, {7, 10}},
                        {6, {5, 6}, {5, 6}, {1, 6}, {7, 9}},
                        {7, {4, 6}, {4, 6}, {1, 8}, {6, 9}},
                        {8, {4, 5}, {4, 5}, {1, 10}, {6, 8}},
                    },
                    {1, 5});
  s.respawn = respawnAt(249, 708, kLeft);
  s.teleportHeading = kDown;
  s.rules = decideRules(kRight, 1, 20);
  s.picture = "spr_Leg_Lab_02";
  return s;
}

StageTable stage3() {
  StageTable s;
  s.draws = {kRacers,
             {range(A::Speed, 5, 8), fixed(A::Luck, 10), range(A::Focus, 5, 10),
              range(A::Attraction, 1, 10), range(A::Caution, 5, 10), range(A::Intelligence, 1, 5)},
             {}};
  s.respawn = respawnAt(509, 108, kDown);
  s.elbows = {{kUp, kLeft, Turn::Down}};
  s.teleportHeading = kLeft;
  s.rules = decideRules(kDown, 8, 43);
  s.popUp = legendaryPopUp(3);
  s.picture = "spr_Leg_Lab_03";
  return s;
}

StageTable stage4() {
  StageTable s;
  s.draws = bySpeed({6, 8}, {
                                {6, {6, 8}, {5, 10}, {3, 8}, {6, 8}, {2, 4}},
                                {7, {5, 7}, {3, 7}, {4, 9}, {5, 7}, {2, 4}},
                                {8, {4, 7}, {1, 5}, {5, 10}, {5, 6}, {1, 5}},
                            });
  s.respawn = respawnAt(456, 1610, kUp);
  s.elbows = {{kDown, kLeft, Turn::Up}, {kDown, kRight, Turn::Up}};
  s.teleportHeading = kDown;
  s.rules = decideRules(kUp, 1, 30);
  s.picture = "spr_Leg_Lab_04";
  return s;
}

StageTable stage5() {
  StageTable s;
  s.draws = bySpeed({5, 7}, {
                                {5, {6, 8}, {6, 10}, {3, 10}, {5, 10}, {1, 5}},
                                {6, {6, 7}, {5, 8}, {4, 10}, {5, 8}, {1, 5}},
                                {7, {5, 7}, {3, 6}, {5, 10}, {5, 7}, {2, 4}},
                            });
  s.respawn = respawnAt(1052, 257, kLeft);
  s.elbows = {{kUp, kRight, Turn::Up}};
  s.teleportHeading = kRight;
  s.rules = decideRules(kDown, 1, 25);
  s.picture = "spr_Leg_Lab_05";
  return s;
}

StageTable stage6() {
  StageTable s;
  s.draws = bySpeed({6, 8},
                    {
                        {6, {6, 8}, {5, 10}, {3, 5}, {6, 8}},
                        {7, {6, 7}, {6, 8}, {4, 6}, {5, 7}},
                        {8, {5, 6}, {6, 7}, {5, 10}, {5, 6}},
                    },
                    {1, 5});
  s.respawn = respawnAt(532, 952, kRight);
  s.elbows = {{kDown, kUp, Turn::Up}};
  s.teleportHeading = kLeft;
  s.rules = decideRules(kUp, 1, 25);
  s.picture = "spr_Leg_Lab_06";
  return s;
}

// No teleport: the stage writes no exit heading.
StageTable stage7() {
  StageTable s;
  s.draws = bySpeed({5, 6},
                    {
                        {5, {7, 7}, {7, 8}, {3, 9}, {3, 10}},
                        {6, {5, 5}, {4, 7}, {4, 9}, {5, 10}},
                    },
                    {4, 5});
  s.respawn = respawnAt(739, 331, kLeft);
  s.elbows = {{kUp, kDown, Turn::Down}, {kUp, kLeft, Turn::Down}};
  s.rules = decideRules(kLeft, 8, 25);
  s.popUp = legendaryPopUp(7);
  s.picture = "spr_Leg_Lab_07";
  return s;
}

StageTable stage8() {
  StageTable s;
  s.draws = bySpeed({5, 7}, {
                                {5, {7, 8}, {5, 8}, {1, 10}, {7, 8}, {3, 4}},
                                {6, {6, 8}, {6, 8}, {3, 10}, {6, 8}, {2, 4}},
                                {7, {5, 7}, {7, 8}, {5, 10}, {6, 6}, {2, 5}},
                            });
  s.respawn = respawnAt(109, 418, kRight);
  s.elbows = {{kUp, kRight, Turn::Up}, {kDown, kRight, Turn::Down}};
  s.teleportHeading = kUp;
  s.rules = decideRules(kRight, 1, 30);
  s.popUp = legendaryPopUp(8);
  s.picture = "spr_Leg_Lab_08";
  return s;
}

StageTable stage9() {
  StageTable s;
  s.draws = bySpeed({5, 7}, {
                                {5, {7, 8}, {3, 5}, {3, 10}, {6, 8}, {1, 5}},
                                {6, {6, 8}, {3, 4}, {4, 10}, {5, 7}, {2, 4}},
                                {7, {4, 5}, {2, 3}, {5, 10}, {3, 4}, {2, 5}},
                            });
  s.respawn = respawnAt(630, 545, kRight);
  s.elbows = {{kLeft, kUp, Turn::Up}, {kLeft, kDown, Turn::Down}, {kLeft, kRight, Turn::Up}};
  s.teleportHeading = kRight;
  s.rules = decideRules(kUp, 1, 27);
  s.picture = "spr_Leg_Lab_09";
  return s;
}

StageTable stage10() {
  StageTable s;
  s.draws = bySpeed({6, 9}, {
                                {6, {8, 8}, {5, 5}, {2, 7}, {3, 5}, {4, 5}},
                                {7, {7, 7}, {6, 6}, {3, 8}, {3, 6}, {3, 5}},
                                {8, {6, 6}, {7, 7}, {4, 10}, {4, 6}, {3, 4}},
                                {9, {5, 5}, {8, 8}, {5, 10}, {5, 6}, {2, 4}},
                            });
  s.respawn = respawnAt(69, 610, kRight);
  s.elbows = {{kDown, kRight, Turn::Up},
              {kDown, kLeft, Turn::Down},
              {kDown, kLeft, Turn::Down},
              {kDown, kRight, Turn::Up}};
  s.teleportHeading = kUp;
  s.rules = decideRules(kUp, 1, 25);
  s.popUp = legendaryPopUp(10);
  s.picture = "spr_Leg_Lab_10";
  return s;
}

LeagueTable makeTable() {
  return {kLegendaryLeague,
          {stage1(), stage2(), stage3(), stage4(), stage5(), stage6(), stage7(), stage8(), stage9(),
           stage10()},
          false};
}

}  // namespace

const LeagueTable& legendaryTable() {
  static const LeagueTable table = makeTable();
  return table;
}

}  // namespace leagues
