#pragma once

#include <optional>
#include <string_view>

#include "engine/instance.h"

namespace engine {
class Runtime;
}

namespace race {

// Other subsystems' kinds are met only through their named fields, the way
// the game's blackboard works: these read and write one number by name.
std::optional<double> readField(engine::Instance& inst, std::string_view name);
// False when the instance has no number field of that name.
bool writeField(engine::Instance& inst, std::string_view name, double value);

// Through a kind name: reads the first instance (0 when there is none) and
// writes every instance (nothing when there is none). An unknown kind is a
// kind with no instance.
double readKind(const engine::Runtime& rt, std::string_view kind, std::string_view field);
void writeKind(const engine::Runtime& rt, std::string_view kind, std::string_view field,
               double value);
bool kindPresent(const engine::Runtime& rt, std::string_view kind);

}  // namespace race
