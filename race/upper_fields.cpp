#include "race/upper_fields.h"

#include "race/progress.h"

namespace race {

void checkUpperFields(const engine::KindRegistry& kinds) {
  engine::checkDeclared(kinds, kBoxClicked.kind, kBoxClicked.name);
  for (int l = 1; l <= kLeagues; ++l) {
    const engine::KindName leagueObject{league(l)->object.data()};
    engine::checkDeclared(kinds, leagueObject, kLeagueStage);
    engine::checkDeclared(kinds, leagueObject, kLeaguePopUpOpen);
  }
}

}  // namespace race
