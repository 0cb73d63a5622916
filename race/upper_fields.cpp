/*
 * Checks that the box kind and each league's kind declare the fields that race control reaches by
 * name.
 */
#include "race/upper_fields.h"

#include "common/leagues.h"

namespace race {

void checkUpperFields(const engine::KindRegistry& kinds) {
  engine::checkDeclared(kinds, kBoxClicked.kind, kBoxClicked.name);
  for (const common::League& league : common::kLeagues) {
    // data() drops the length, so object must end in a null character.
    const engine::KindName leagueObject{league.object.data()};
    engine::checkDeclared(kinds, leagueObject, kLeagueStage);
    engine::checkDeclared(kinds, leagueObject, kLeaguePopUpOpen);
  }
}

}  // namespace race
