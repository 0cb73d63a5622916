/*
 * Connects the shared TableLeague code to the data of advancedTable().
 */
#include "leagues/obj_adv.h"

#include "leagues/advanced_table.h"

namespace leagues {

const LeagueTable& ObjAdv::table() const {
  return advancedTable();
}

}  // namespace leagues
