#include "app/data_folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace app {
namespace {

std::filesystem::path exeFolder() {
  std::error_code ec;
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
    looked += "\n  " + place.lexically_normal().string();
  }
  throw std::runtime_error("the game data (fonts.json, sprites, sounds, rooms) is not in:" +
                           looked);
}

std::filesystem::path userDataFolder(const std::filesystem::path& chosen) {
  if (!chosen.empty()) return chosen;
  // The base directory spec ignores a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::filesystem::path(xdg) / "pardelume";
  if (const char* home = std::getenv("HOME"); home && home[0])
    return std::filesystem::path(home) / ".local" / "share" / "pardelume";
  return std::filesystem::current_path();
}

}  // namespace app
