/*
 * Answers table() with the reference that professionalTable() returns, without copying the table.
 */
#include "leagues/obj_pro.h"

#include "leagues/professional_table.h"

namespace leagues {

const LeagueTable& ObjPro::table() const {
  return professionalTable();
}

}  // namespace leagues
