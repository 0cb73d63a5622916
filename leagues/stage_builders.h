#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "leagues/draw_steps.h"
#include "leagues/league_table.h"
#include "leagues/stage_rules.h"

namespace leagues {

// Helpers that let a league table read row by row: one call a stage.

// A respawn point whose marker stands 6 pixels left of and above it, as most
// stages draw it.
RespawnPoint respawnAt(int x, int y, int heading);

// The race rules of a stage; a pool above 0 makes it a decide stage.
StageRules raceRules(int complex, int dir, int vencedor, int pool = 0);

// The draws of a stage whose racers all follow the same steps.
StageDraws everyRacer(int racers, Steps steps);

// A stage without elbows or teleport: its draws, rules, picture and, where it
// has them, its pop-up and respawn point.
StageTable stageRow(StageDraws draws, StageRules rules, std::string_view picture,
                    const PopUp* popUp = nullptr,
                    std::optional<RespawnPoint> respawn = std::nullopt);

// A tier table: the columns are the attributes each row draws, in the order
// they are drawn; each row gives a range per column and the tests that pick
// it (none: the row takes every racer the rows above it did not). A range of
// one value is a fixed value and takes no draw.
struct TierRow {
  std::vector<Test> anyOf;
  std::vector<std::pair<int, int>> ranges;
};
Step tierTable(std::initializer_list<Attribute> columns, std::initializer_list<TierRow> rows);

}  // namespace leagues
