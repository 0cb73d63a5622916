#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "devices/box_effects.h"
#include "leagues/draw_steps.h"
#include "leagues/pop_up.h"
#include "leagues/stage_rules.h"

namespace leagues {

// One row of the elbow table: the first exit, and the sense in which the exit
// turns after each service. The way in is the maze's.
enum class Turn { Up, Down };  // to the next higher or the next lower exit code
struct ElbowRow {
  int caso = 0;
  Turn turn = Turn::Up;
};

// Everything one stage of a league is: its racers' draws, the settings of its
// devices, its race rules, its pop-up and what its boxes do. The maze file
// holds the rest: racers, start heading, respawn point, elbows' ways in and
// picture.
struct StageTable {
  StageDraws draws = {};
  std::vector<ElbowRow> elbows = {};  // row k for elbow number k, from 1
  int teleportHeading = 0;            // 0: the stage writes none
  StageRules rules = {};
  const PopUp* popUp = nullptr;
  // Numbered rows for boxes 1 to n, or one row for every box; the boxes read
  // them, the league object writes nothing to them.
  std::vector<devices::BoxRow> boxes = {};

  // The row of box number `box`: the stage's every-box row or the row of that
  // number; nullptr when there is none.
  const devices::BoxRow* boxRow(int box) const;
};

// A league's ten stages, stage 1 first, as its table file writes them.
using LeagueStages = std::array<StageTable, kStages>;

// A league written as data: its number and its ten stages.
struct LeagueTable {
  int number = 0;
  LeagueStages stages;
  // Whether each racer's learning threshold follows its drawn intelligence
  // as soon as the stage is built.
  bool limitPass = false;

  // Stage 1 to 10; nullptr outside.
  const StageTable* stage(int fase) const { return isStage(fase) ? &stages[fase - 1] : nullptr; }
  // Whether any stage opens a pop-up.
  bool hasPopUps() const;
};

}  // namespace leagues
