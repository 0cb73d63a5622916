/*
 * Answers the base class's table() hook with the intermediateTable() data.
 */
#include "leagues/obj_int.h"

#include "leagues/intermediate_table.h"

namespace leagues {

const LeagueTable& ObjInt::table() const {
  return intermediateTable();
}

}  // namespace leagues
