#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The game's built data (sprites, sounds, rooms, fonts): `chosen` when given,
// else the build's own folder, `<exe dir>/data` or `<exe dir>/../share/pardelume`,
// the first that holds a fonts.json. Throws std::runtime_error naming the
// places it looked in.
std::filesystem::path findAssets(const std::filesystem::path& chosen);

// What tells where the player's home is; an empty text is one not given.
struct HomeSources {
  std::string xdgDataHome;              // $XDG_DATA_HOME
  std::string home;                     // $HOME
  std::string passwordHome;             // the password database's home of the user
  std::filesystem::path currentFolder;  // the last resort
};

// Those of this process.
HomeSources homeSources();

struct UserDataFolder {
  std::filesystem::path path;
  std::optional<std::string> note;  // for the player, when the folder is not the usual one
};

// Where "info.ini" lives: `chosen` when given, else $XDG_DATA_HOME/pardelume,
// else ~/.local/share/pardelume, the home from $HOME or, when that is unset or
// empty, from the password database (if that folder exists); with no home at
// all, the current folder, and a note that says so.
UserDataFolder userDataFolder(const std::filesystem::path& chosen, const HomeSources& sources);

}  // namespace app
