/*
 * Works out two folders: the one the built game data is read from and the one info.ini lives in.
 * findAssets probes candidate places on disk and throws when none fits, while userDataFolder falls
 * back to the current folder with a note for the player. homeSources gathers the environment
 * beforehand, so userDataFolder itself reads no variables and can be called with made-up sources.
 */
#include "app/data_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/quoted_text.h"

namespace app {
namespace {

std::filesystem::path exeFolder() {
  std::error_code ec;
  // The link names the running executable whatever folder the game was started from.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

bool holdsData(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "fonts.json", ec);
}

}  // namespace

std::filesystem::path findAssets(const std::filesystem::path& chosen) {
  std::vector<std::filesystem::path> places;
  if (!chosen.empty()) {
    // A chosen folder is the only candidate: without a fonts.json in it the search fails instead
    // of moving on to another copy of the data.
    places.push_back(chosen);
  } else {
#ifdef PARDELUME_BUILD_DATA_DIR
    places.push_back(PARDELUME_BUILD_DATA_DIR);
#endif
    places.push_back(exeFolder() / "data");
    places.push_back(exeFolder() / ".." / "share" / "pardelume");
  }
  std::string looked;
  for (const std::filesystem::path& place : places) {
    if (holdsData(place)) return place.lexically_normal();
    looked += "\n  " + engine::quotedPath(place.lexically_normal());
  }
  throw std::runtime_error("the game data (fonts.json, sprites, sounds, rooms) is not in:" +
                           looked);
}

HomeSources homeSources() {
  HomeSources sources;
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) sources.xdgDataHome = xdg;
  if (const char* home = std::getenv("HOME")) sources.home = home;
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // A return of 0 with found still null means the user has no entry. The strings of the entry lie
  // in buffer, so the home is copied out before buffer goes.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir)
    sources.passwordHome = found->pw_dir;
  std::error_code ec;
  sources.currentFolder = std::filesystem::current_path(ec);
  return sources;
}

UserDataFolder userDataFolder(const std::filesystem::path& chosen, const HomeSources& sources) {
  if (!chosen.empty()) return {chosen, std::nullopt};
  // The XDG Base Directory Specification ignores a relative XDG_DATA_HOME.
  if (sources.xdgDataHome.starts_with('/'))
    return {std::filesystem::path(sources.xdgDataHome) / "pardelume", std::nullopt};
  auto inHome = [](const std::filesystem::path& home) {
    return UserDataFolder{home / ".local" / "share" / "pardelume", std::nullopt};
  };
  if (!sources.home.empty()) return inHome(sources.home);
  std::error_code ec;
  // Unlike $HOME, which is taken as it stands, this home must be absolute and exist.
  if (sources.passwordHome.starts_with('/') &&
      std::filesystem::is_directory(sources.passwordHome, ec))
    return inHome(sources.passwordHome);
  return {sources.currentFolder,
          "there is no home folder (HOME is not set and the system names none), so info.ini is "
          "kept in the current folder, " +
              engine::quotedPath(sources.currentFolder)};
}

}  // namespace app
