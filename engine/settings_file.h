#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The disk side of "info.ini": reading it safely, writing it durably and
// cleaning up after writers that died.
struct SettingsFileRead {
  enum class Status { Missing, Read, Unreadable } status = Status::Missing;
  std::string text;       // Read: the whole file
  std::string problem;    // Unreadable: why, for the player, in lower case
  bool readOnly = false;  // Read: this process may not write the file (or root, by its mode)
  unsigned mode = 0644;   // Read: its permissions, which a save and a copy keep
};

// The system's reason for error number `error`, in lower case to stand inside
// a sentence ("no space left on device").
std::string systemReason(int error);

// A real settings file is a few hundred bytes; anything this large is not one,
// and a save never writes more than this.
inline constexpr std::size_t kSettingsFileLimit = 1 << 20;

// Reads only a regular file, through links, and at most kSettingsFileLimit
// bytes. A FIFO, a device, a folder or a file that gives more bytes than its
// size (/proc/self/environ) is Unreadable, never blocks and is never copied.
SettingsFileRead readSettingsFile(const std::filesystem::path& path);

// Where a save of `path` goes: the file its links lead to, or `path` itself.
std::filesystem::path savedFile(const std::filesystem::path& path);

// Writes `text` over the file that `path` leads to (savedFile), keeping its
// permissions: to a temporary file beside it (made anew, never through a
// link), flushed to the disk and renamed over it, so a crash or a power loss
// leaves either the old file or the new one. A file with other hard links is
// written in place instead, so that every name keeps seeing it. Gives the
// system's reason, in lower case, when it fails.
std::optional<std::string> writeSettingsFile(const std::filesystem::path& path,
                                             const std::string& text);

// Keeps `text` in a new file beside `path` ("info.ini.bak", or
// "info.ini.bak.2" and on when that exists), with permissions `mode`, unless
// one of those copies holds it already: an existing copy is never written
// over, and a copy that could not be written whole is removed. Gives the
// copy's path, or the reason it could not be made.
struct BackupResult {
  std::optional<std::filesystem::path> copy;
  std::string problem;
  bool existed = false;  // the copy was made by an earlier save
  bool full = false;     // kMostBackups copies stand there already
};
inline constexpr int kMostBackups = 100;
BackupResult keepBackup(const std::filesystem::path& path, const std::string& text, unsigned mode);

// Removes the temporary files that writers killed mid-write left beside
// `path` and beside the file it links to; those of processes still running
// are left alone.
void removeStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
