#include "leagues/league_tables.h"

#include <array>

#include "leagues/advanced_table.h"
#include "leagues/average_table.h"
#include "leagues/extreme_table.h"
#include "leagues/initial_table.h"
#include "leagues/intermediate_table.h"
#include "leagues/obj_leg.h"
#include "leagues/professional_table.h"
#include "leagues/semiprofessional_table.h"

namespace leagues {

const LeagueTable* leagueTable(int number) {
  using Table = const LeagueTable& (*)();
  static constexpr std::array<Table, 8> kTables{
      initialTable,      intermediateTable, averageTable, semiprofessionalTable,
      professionalTable, advancedTable,     extremeTable, legendaryTable};
  if (number < 1 || number > static_cast<int>(kTables.size())) return nullptr;
  return &kTables[number - 1]();
}

const devices::BoxRow* boxRow(int league, int stage, int box) {
  const LeagueTable* table = leagueTable(league);
  const StageTable* s = table ? table->stage(stage) : nullptr;
  return s ? s->boxRow(box) : nullptr;
}

}  // namespace leagues
