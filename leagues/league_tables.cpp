/*
 * Gathers the stage tables of the eight leagues into one array and answers lookups by league,
 * stage and box number, with nullptr at whichever step finds nothing.
 */
#include "leagues/league_tables.h"

#include <array>

#include "common/leagues.h"
#include "leagues/advanced_table.h"
#include "leagues/average_table.h"
#include "leagues/extreme_table.h"
#include "leagues/initial_table.h"
#include "leagues/intermediate_table.h"
#include "leagues/legendary_table.h"
#include "leagues/professional_table.h"
#include "leagues/semiprofessional_table.h"

namespace leagues {
namespace {

// The Advanced and Extreme leagues play learning from their first stage; the
// Legendary league leaves the thresholds to the race's start.
std::array<LeagueTable, common::kLeagueCount> build() {
  // The order matters: leagueTable() goes by position and does not compare the number field, so
  // league 8 is whatever stands in entry 7.
  return {{{kInitialLeague, initialStages()},
           {kIntermediateLeague, intermediateStages()},
           {kAverageLeague, averageStages()},
           {kSemiprofessionalLeague, semiprofessionalStages()},
           {kProfessionalLeague, professionalStages()},
           {kAdvancedLeague, advancedStages(), true},
           {kExtremeLeague, extremeStages(), true},
           {kLegendaryLeague, legendaryStages()}}};
}

}  // namespace

const LeagueTable* leagueTable(int number) {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // pointers returned.
  static const std::array<LeagueTable, common::kLeagueCount> tables = build();
  if (number < 1 || number > common::kLeagueCount) return nullptr;
  return &tables[number - 1];
}

const devices::BoxRow* boxRow(int league, int stage, int box) {
  const LeagueTable* table = leagueTable(league);
  const StageTable* s = table ? table->stage(stage) : nullptr;
  return s ? s->boxRow(box) : nullptr;
}

}  // namespace leagues
