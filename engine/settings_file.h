#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The disk side of "info.ini": reading it safely, writing it durably and
// cleaning up after writers that died.
struct SettingsFileRead {
  enum class Status { Missing, Read, Unreadable } status = Status::Missing;
  std::string text;     // Read: the whole file
  std::string problem;  // Unreadable: why, for the player
};

// A real settings file is a few hundred bytes; anything this large is not one.
inline constexpr std::size_t kSettingsFileLimit = 1 << 20;

// Reads only a regular file (a FIFO, a device or a folder is Unreadable and
// never blocks), and at most kSettingsFileLimit bytes.
SettingsFileRead readSettingsFile(const std::filesystem::path& path);

// Writes `text` to a temporary file beside `path` (made anew, never through a
// link), flushes it to the disk and renames it over `path`, so a crash or a
// power loss leaves either the old file or the new one. Gives the reason when
// it fails.
std::optional<std::string> writeSettingsFile(const std::filesystem::path& path,
                                             const std::string& text);

// Keeps `text` in a new file beside `path` ("info.ini.bak", or
// "info.ini.bak.2" and on when that exists), unless one of those copies holds
// it already: an existing copy is never written over, and a copy that could
// not be written whole is removed. Gives the copy's path, or the reason it
// could not be made.
struct BackupResult {
  std::optional<std::filesystem::path> copy;
  std::string problem;
  bool existed = false;  // the copy was made by an earlier save
};
BackupResult keepBackup(const std::filesystem::path& path, const std::string& text);

// Removes the temporary files that writers killed mid-write left beside
// `path`; those of processes still running are left alone.
void removeStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
