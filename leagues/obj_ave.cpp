/*
 * Gives TableLeague the table from averageTable(), by reference and uncopied.
 */
#include "leagues/obj_ave.h"

#include "leagues/average_table.h"

namespace leagues {

const LeagueTable& ObjAve::table() const {
  return averageTable();
}

}  // namespace leagues
