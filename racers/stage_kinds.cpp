/*
 * Holds the names declared in the header against a kind registry: kinds named alone, then single
 * fields, then the colour families, each expanded into one field per colour.
 */
#include "racers/stage_kinds.h"

namespace racers {

void checkStageKinds(const engine::KindRegistry& kinds) {
  for (engine::KindName kind : {kGOD, kJoy, kMix, kCannon, kMorte, kB})
    engine::checkDeclared(kinds, kind);
  for (engine::NamedField field :
       {kRaceStart, kAttributeLevel, kRespawnX, kRespawnY, kRespawnHeading, kRespawnMarkerX,
        kRespawnMarkerY, kTeleportHeading})
    engine::checkDeclared(kinds, field.kind, field.name);
  for (engine::NamedField family : {kOfficerRolled, kCrossingRolled})
    for (const common::Colour& c : common::kColours)
      engine::checkDeclared(kinds, family.kind, colourField(family, c));
}

}  // namespace racers
