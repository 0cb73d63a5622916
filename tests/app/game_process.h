#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

// The built game, started as a player's shell starts it, with what a shell
// can change about its process.
struct GameProcess {
  std::vector<std::string> args;
  std::map<std::string, std::optional<std::string>> env;  // nothing: unset
  std::filesystem::path folder;                           // the current folder; empty: this one's
  std::optional<unsigned long> fileSizeLimit;             // ulimit -f, in bytes
  std::optional<unsigned long> memoryLimit;               // ulimit -v, in bytes
  std::optional<uid_t> user;                              // run as this user and its group
  // A signal sent once `ready` holds for the game's process (asked every few
  // milliseconds).
  int signal = 0;
  std::function<bool(pid_t)> ready;
};

struct GameExit {
  int status = -1;  // the exit status; -1 when a signal ended it
  int signal = 0;   // the signal that ended it
  std::string out, err;
};

// Runs the game to its end; one that runs past a minute is killed, so that a
// hang fails a test instead of stopping the tests.
GameExit runGame(const GameProcess& process);

}  // namespace apptest
