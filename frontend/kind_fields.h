#pragma once

#include <string_view>

#include "engine/runtime.h"

namespace frontend {

// Writes a number field, by its name, into every instance of a kind, as a
// write through the kind's name does; with no instance it does nothing. The
// front end meets other subsystems' kinds only through such named fields.
void writeKindField(engine::Runtime& rt, std::string_view kind, std::string_view field,
                    double value);

}  // namespace frontend
