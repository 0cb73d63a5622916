#include "app/game.h"
#include "devices/register.h"
#include "frontend/register.h"
#include "leagues/league_tables.h"
#include "leagues/register.h"
#include "race/register.h"
#include "race/upper_fields.h"
#include "racers/register.h"
#include "racers/stage_kinds.h"

namespace app {

void registerGameKinds(engine::KindRegistry& kinds) {
  racers::registerKinds(kinds);
  race::registerKinds(kinds);
  devices::registerKinds(kinds, leagues::boxRow);
  leagues::registerKinds(kinds);
  frontend::registerKinds(kinds);
  // The names that lower layers use for the kinds above them.
  racers::checkStageKinds(kinds);
  race::checkUpperFields(kinds);
}

}  // namespace app
