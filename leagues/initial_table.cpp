#include "leagues/initial_table.h"

#include <array>
#include <span>

#include "common/heading.h"

namespace leagues {
namespace {

using Pairs = std::span<const SpeedLuck>;

constexpr std::array<SpeedLuck, 2> kStage1{{{2, 7}, {8, 1}}};
constexpr std::array<SpeedLuck, 3> kStage2{{{3, 6}, {4, 4}, {5, 2}}};
constexpr std::array<SpeedLuck, 3> kStage3{{{4, 8}, {5, 6}, {6, 3}}};
constexpr std::array<SpeedLuck, 4> kSlowAndLucky{{{3, 8}, {4, 6}, {5, 4}, {6, 2}}};
constexpr std::array<SpeedLuck, 4> kStage6{{{3, 7}, {4, 6}, {5, 5}, {6, 4}}};
constexpr std::array<SpeedLuck, 4> kFast{{{5, 8}, {6, 7}, {8, 6}, {9, 5}}};

// Stage 10: a speed tier, then the luck that goes with it.
constexpr int kTierSpeedLo = 5, kTierSpeedHi = 9;
constexpr std::array<TierRange, 5> kLuckBySpeed{{
    {5, 5, 8, 10},
    {6, 6, 7, 9},
    {7, 7, 5, 7},
    {8, 8, 4, 6},
    {9, 9, 4, 5},
}};

constexpr std::array<int, 11> kDir{
    0,           common::kUp, common::kUp,   common::kRight, common::kDown, common::kUp,
    common::kUp, common::kUp, common::kDown, common::kLeft,  common::kRight};

constexpr std::array<std::string_view, 11> kPictures{
    "",
    "spr_Ini_Lab_01",
    "spr_Ini_Lab_02",
    "spr_Ini_Lab_03",
    "spr_Ini_Lab_04",
    "spr_Ini_Lab_05",
    "spr_Ini_Lab_06",
    "spr_Ini_Lab_07",
    "spr_Ini_Lab_08",
    "spr_Ini_Lab_09",
    "spr_Ini_Lab_10",
};

InitialDraw listPicks(Dice& dice, Pairs list) {
  const int red = drawListPick(dice, list.size());
  const int blue = drawListPick(dice, list.size());
  return {{list[red - 1], list[blue - 1]}, red == blue};
}

InitialDraw rotation(Dice& dice, Pairs list) {
  const int r = drawRotation(dice);
  InitialDraw out;
  for (int k = 1; k <= kRotationEntries; ++k) out.racers.push_back(list[rotationEntry(k, r) - 1]);
  return out;
}

InitialDraw speedTiers(Dice& dice) {
  InitialDraw out;
  for (int k = 1; k <= 8; ++k) out.racers.push_back({dice.roll(kTierSpeedLo, kTierSpeedHi), 0});
  for (SpeedLuck& racer : out.racers) racer.luck = drawInTier(dice, kLuckBySpeed, racer.speed);
  return out;
}

}  // namespace

int initialRacerCount(int stage) {
  if (!isStage(stage)) return 0;
  return stage <= 3 ? 2 : stage <= 9 ? 4 : 8;
}

InitialDraw drawInitialStage(int stage, Dice& dice) {
  switch (stage) {
    case 1:
      return {{kStage1.begin(), kStage1.end()}};
    case 2:
      return listPicks(dice, kStage2);
    case 3: {
      InitialDraw d = listPicks(dice, kStage3);
      d.redraw = false;  // equal picks stand in stage 3
      return d;
    }
    case 4:
    case 5:
    case 7:
      return rotation(dice, kSlowAndLucky);
    case 6:
      return rotation(dice, kStage6);
    case 8:
    case 9:
      return rotation(dice, kFast);
    case 10:
      return speedTiers(dice);
    default:
      return {};
  }
}

StageRules initialRules(int stage) {
  if (!isStage(stage)) return {};
  return {.complex = 1, .dir = kDir[stage], .vencedor = 1};
}

std::string_view initialMazePicture(int stage) {
  return isStage(stage) ? kPictures[stage] : "";
}

}  // namespace leagues
