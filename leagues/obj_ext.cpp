/*
 * Supplies the extremeTable() data that the TableLeague base works from.
 */
#include "leagues/obj_ext.h"

#include "leagues/extreme_table.h"

namespace leagues {

const LeagueTable& ObjExt::table() const {
  return extremeTable();
}

}  // namespace leagues
