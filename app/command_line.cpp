#include "app/command_line.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "engine/quoted_text.h"

namespace app {

const char* const kUsage =
    "usage: pardelume [--room NAME] [--frames N] [--seed S] [--data-dir DIR]\n"
    "                 [--input FILE] [--dump FILE]\n"
    "       pardelume --help\n"
    "       pardelume --headless [--room NAME] [--frames N] [--seed S] [--data-dir DIR]\n"
    "                 [--input FILE] [--dump FILE] [--screenshot FILE --at FRAME]\n"
    "       pardelume --check-rooms [--workers N]\n"
    "       pardelume --check-maze FILE.maze\n";

namespace {

template <class T>
T numberOf(const std::string& flag, const std::string& word, T least) {
  T value{};
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end || value < least)
    throw UsageError(flag + " needs a whole number from " + std::to_string(least) + ", not " +
                     engine::quoted(word));
  return value;
}

// A script is one event a line; the longest a test or a bug report needs runs
// to some thousands of lines. Read no further than this, so that a device
// such as /dev/zero or a wrong, huge file cannot exhaust the memory.
constexpr std::size_t kLargestScript = 16u << 20;

std::string scriptText(const std::string& file) {
  // A folder opens as a stream that reads nothing: it would pass as a script
  // without events.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec))
    throw UsageError("--input: " + engine::quotedPath(file) + " is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw UsageError("--input: cannot read " + engine::quotedPath(file));
  const auto tooLarge = [&] {
    return UsageError("--input: " + engine::quotedPath(file) +
                      " is larger than 16 MiB, the most a script may hold");
  };
  if (std::filesystem::is_regular_file(file, ec) &&
      std::filesystem::file_size(file, ec) > kLargestScript && !ec)
    throw tooLarge();
  // Pipes and devices have no size to ask: they are read up to the limit.
  std::string text;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    if (text.size() + std::size_t(in.gcount()) > kLargestScript) throw tooLarge();
    text.append(chunk, std::size_t(in.gcount()));
  }
  if (in.bad()) throw UsageError("--input: cannot read " + engine::quotedPath(file));
  return text;
}

std::vector<ScriptEvent> readScript(const std::string& file) {
  const std::string text = scriptText(file);
  try {
    return parseScript(text, engine::quotedPath(file));
  } catch (const std::runtime_error& e) {
    throw UsageError(e.what());
  }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  GameOptions& game = line.game;
  game.headless = false;
  bool sawAt = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
        throw UsageError(flag + " needs a value");
      return args[++i];
    };
    if (flag == "--help" || flag == "-h") {
      line.help = true;
      return line;
    } else if (flag == "--headless") {
      game.headless = true;
    } else if (flag == "--check-rooms") {
      line.checkRooms = true;
    } else if (flag == "--check-maze") {
      line.checkMaze = value();
    } else if (flag == "--workers") {
      line.workers = numberOf<unsigned>(flag, value(), 1);
    } else if (flag == "--room") {
      game.room = value();
    } else if (flag == "--frames") {
      game.frames = numberOf<long>(flag, value(), 0);
    } else if (flag == "--seed") {
      game.seed = numberOf<std::uint64_t>(flag, value(), 0);
    } else if (flag == "--data-dir") {
      game.dataDir = value();
      // An empty name would mean the player's own folder.
      if (game.dataDir.empty()) throw UsageError("--data-dir needs a folder, not an empty name");
    } else if (flag == "--input") {
      game.script = readScript(value());
    } else if (flag == "--dump") {
      line.dump = value();
    } else if (flag == "--screenshot") {
      game.screenshot = value();
    } else if (flag == "--at") {
      game.screenshotAt = numberOf<long>(flag, value(), 1);
      sawAt = true;
    } else {
      throw UsageError("unknown argument " + engine::quoted(flag));
    }
  }
  if (game.screenshot.has_value() != sawAt) throw UsageError("--screenshot and --at go together");
  if (line.workers && !line.checkRooms) throw UsageError("--workers goes with --check-rooms");
  game.keepLogs = game.headless || line.dump.has_value();
  return line;
}

}  // namespace app
