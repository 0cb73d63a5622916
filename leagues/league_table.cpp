/*
 * Searches a stage's box rows in order, the first match winning, and a league's stages for any
 * pop-up pointer.
 */
#include "leagues/league_table.h"

namespace leagues {

const devices::BoxRow* StageTable::boxRow(int box) const {
  for (const devices::BoxRow& row : boxes)
    if (row.box == devices::BoxRow::kEveryBox || row.box == box) return &row;
  return nullptr;
}

bool LeagueTable::hasPopUps() const {
  for (const StageTable& s : stages)
    if (s.popUp) return true;
  return false;
}

}  // namespace leagues
