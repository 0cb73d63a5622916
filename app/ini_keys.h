#pragma once

#include "engine/ini_text.h"

namespace app {

// The keys of "info.ini" that the game itself reads and writes: settings,
// progress, the league stage counters and the device counters. Any others a
// file holds are kept only up to the store's limit.
engine::IniKeyLimit gameIniKeys();

}  // namespace app
