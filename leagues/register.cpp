#include "leagues/register.h"

#include <memory>
#include <string>

#include "common/leagues.h"
#include "leagues/league_tables.h"
#include "leagues/table_league.h"

namespace leagues {
namespace {

// The league object draws the maze picture as the room's backdrop, so it lies
// beneath the racers and devices (depths -1 to -10).
constexpr int kBackdropDepth = 100;

}  // namespace

// One kind per league, each a TableLeague of that league's table.
void registerKinds(engine::KindRegistry& kinds) {
  for (const common::League& league : common::kLeagues) {
    engine::KindOptions options;
    options.depth = kBackdropDepth;
    const LeagueTable* table = leagueTable(league.number);
    kinds.addKind(std::string(league.object), std::move(options),
                  [table] { return std::make_unique<TableLeague>(*table); });
  }
}

}  // namespace leagues
