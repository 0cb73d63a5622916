#pragma once

#include "engine/kind.h"
#include "engine/named_fields.h"
#include "racers/stage_kinds.h"

// The fields of the kinds built on race control that it reads or writes by
// name: the attribute boxes' and the league objects'. checkUpperFields holds
// them to the kinds the game registers.
namespace race {

// A box's press is cleared when the race starts.
inline constexpr engine::NamedField kBoxClicked{racers::kMix, "clicked"};

// Every league object's (common/leagues.h declares their kinds): the stage
// it plays, and whether its tutorial pop-up is open.
inline constexpr const char* kLeagueStage = "fase";
inline constexpr const char* kLeaguePopUpOpen = "post";

// Throws std::logic_error naming a field above that its kind lacks, or a kind
// that is not registered.
void checkUpperFields(const engine::KindRegistry& kinds);

}  // namespace race
