#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"

namespace app {

// A command line the game cannot run; main() prints it and exits with 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  GameOptions game;
  std::optional<std::filesystem::path> dump;
  bool checkRooms = false;
  std::optional<std::filesystem::path> checkMaze;  // --check-maze FILE: that maze alone
  // How many rooms --check-rooms checks side by side; none: one per core.
  std::optional<unsigned> workers;
  bool help = false;  // --help or -h: the usage on standard output, nothing else
};

// Reads the arguments after the program's name. Reads the --input file too,
// so that a missing, malformed or oversized script is a usage error. Throws
// UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace app
