#pragma once

#include <filesystem>

namespace app {

// The game's built data (sprites, sounds, rooms, fonts): `chosen` when given,
// else the build's own folder, `<exe dir>/data` or `<exe dir>/../share/pardelume`,
// the first that holds a fonts.json. Throws std::runtime_error naming the
// places it looked in.
std::filesystem::path findAssets(const std::filesystem::path& chosen);

// Where "info.ini" lives: `chosen` when given, else $XDG_DATA_HOME/pardelume,
// else ~/.local/share/pardelume.
std::filesystem::path userDataFolder(const std::filesystem::path& chosen);

}  // namespace app
