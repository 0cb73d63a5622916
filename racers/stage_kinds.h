#pragma once

#include <string>

#include "common/colours.h"
#include "engine/named_fields.h"

// The kinds of a stage room that live above the racers but that the racers,
// or the maze compiler and checker (mazes/, on the racers), name without their
// classes, and the fields of theirs that those read or write. Each is declared
// once, here; each class takes its kind's name from here, and checkStageKinds
// holds every declaration to the kind the game registers.
namespace racers {

// The race controller (race/obj_chegada.h); its fields are the race's blackboard.
inline constexpr engine::KindName kChegada{"obj_Chegada"};
inline constexpr engine::NamedField kRaceStart{kChegada, "start"};         // 1 once racing
inline constexpr engine::NamedField kAttributeLevel{kChegada, "complex"};  // the stage's, 1 to 5
inline constexpr engine::NamedField kStartHeading{kChegada, "dir"};  // the maze's, racers start by

// The camera square and the joystick (race/obj_god.h, race/obj_joy.h).
inline constexpr engine::KindName kGOD{"obj_GOD"};
inline constexpr engine::KindName kJoy{"obj_Joy"};

// The devices (devices/).
inline constexpr engine::KindName kMix{"obj_Mix"};        // attribute box
inline constexpr engine::KindName kBlitz{"obj_Blitz"};    // police officer
inline constexpr engine::KindName kPista{"obj_Pista"};    // road crossing
inline constexpr engine::KindName kCannon{"obj_Cannon"};  // rotating elbow
inline constexpr engine::KindName kMorte{"obj_Morte"};    // death square
inline constexpr engine::KindName kA{"obj_A"};            // teleport entrance
inline constexpr engine::KindName kB{"obj_B"};            // teleport exit
// Row k of every elbow: the side racers come into elbow k by, the maze's.
inline constexpr engine::NamedField kElbowWayIn{kCannon, "mode"};

// A family of flags, one field for each racer colour: `blitz_Vermelho` ...
inline constexpr engine::NamedField kOfficerRolled{kBlitz, "blitz"};    // has rolled the racer
inline constexpr engine::NamedField kCrossingRolled{kPista, "passar"};  // the racer's roll is drawn

// The field of a family for one colour, under the colour's <Cor> word.
inline std::string colourField(engine::NamedField family, const common::Colour& colour) {
  return std::string(family.name) + "_" + std::string(colour.masculine);
}

// The stage's respawn point and marker, which the maze compiler writes into
// the crossings' settings (room pixels; the heading racers take there).
inline constexpr engine::NamedField kRespawnX{kPista, "x_reborn"};
inline constexpr engine::NamedField kRespawnY{kPista, "y_reborn"};
inline constexpr engine::NamedField kRespawnHeading{kPista, "pos_reborn"};
inline constexpr engine::NamedField kRespawnMarkerX{kPista, "x_H"};
inline constexpr engine::NamedField kRespawnMarkerY{kPista, "y_H"};

// The heading a racer takes out of the teleport exit.
inline constexpr engine::NamedField kTeleportHeading{kA, "pos_teleport"};

// Throws std::logic_error naming the first declaration above that the kinds
// registered do not hold (a kind missing, a field its kind lacks).
void checkStageKinds(const engine::KindRegistry& kinds);

}  // namespace racers
