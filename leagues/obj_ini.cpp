/*
 * Hands initialTable() to the TableLeague base through its table() hook.
 */
#include "leagues/obj_ini.h"

#include "leagues/initial_table.h"

namespace leagues {

const LeagueTable& ObjIni::table() const {
  return initialTable();
}

}  // namespace leagues
