/*
 * Answers table() with the reference that semiprofessionalTable() returns, without copying the
 * table.
 */
#include "leagues/obj_semi.h"

#include "leagues/semiprofessional_table.h"

namespace leagues {

const LeagueTable& ObjSemi::table() const {
  return semiprofessionalTable();
}

}  // namespace leagues
