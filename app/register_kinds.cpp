#include "app/game.h"
#include "devices/register.h"
#include "frontend/register.h"
#include "leagues/league_tables.h"
#include "leagues/register.h"
#include "race/register.h"
#include "racers/register.h"

namespace app {

void registerGameKinds(engine::KindRegistry& kinds) {
  racers::registerKinds(kinds);
  race::registerKinds(kinds);
  devices::registerKinds(kinds, leagues::boxRow);
  leagues::registerKinds(kinds);
  frontend::registerKinds(kinds);
}

}  // namespace app
