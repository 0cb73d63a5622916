#pragma once

#include <nlohmann/json.hpp>

#include "engine/runtime.h"

namespace app {

// The end state of a run, for tests and benchmarks: frames run, the room, its
// instances in creation order with their named fields, "info.ini", every
// sound played or stopped, the screen-layer texts of the last frame and every
// room entered.
nlohmann::json dumpOf(engine::Runtime& runtime);

// An instance's named fields as a JSON object (arrays as arrays).
nlohmann::json fieldsOf(engine::Instance& instance);

}  // namespace app
