// The game as a shell starts it: signals, limits, a missing home and hostile
// names reach the player as messages, never as a lost save or a garbled
// terminal.

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>

#include <fstream>

#include "app/data_folders.h"
#include "tests/app/game_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fresh_folder.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// A file of a few kilobytes that every save rewrites whole.
std::string settingsOfSomeKilobytes() {
  std::string text = "[var]\ncontador = 7\n";
  for (int i = 0; i < 250; ++i) text += "note_of_the_player_" + std::to_string(i) + " = 1\n";
  return text;
}

TEST(GameProcess, AFileSizeLimitMakesTheSaveFailInsteadOfKillingTheGame) {
  const fs::path dir = testsupport::freshFolder("file-size");
  const std::string before = settingsOfSomeKilobytes();
  std::ofstream(dir / "info.ini") << before;
  GameProcess p;
  p.args = {"--headless", "--frames", "70", "--data-dir", dir.string()};
  p.fileSizeLimit = 4096;  // less than the file, more than the messages
  const GameExit run = runGame(p);
  EXPECT_EQ(run.signal, 0) << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("cannot save"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(": file too large; this session's progress will not be saved"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"), before);
  fs::remove_all(dir);
}

// Whether the process has a handler of its own for `signal`.
bool catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// A game asked to stop by a signal closes as when its window is closed, or a
// headless run as at a scripted close: the close handlers of the screen save
// (the selection screen stores every league's stage), and a headless run
// writes its dump.
struct StopCase {
  const char* name;
  int signal;
  bool headless;
};

class ClosingSignal : public testing::TestWithParam<StopCase> {};

TEST_P(ClosingSignal, ClosesTheGameAndSaves) {
  const fs::path dir = testsupport::freshFolder("signal");
  std::ofstream(dir / "info.ini") << "[var]\ncurrentFase = 5\nrank = -50\n";
  GameProcess p;
  p.args = {"--room", "room_SelectFases", "--data-dir", dir.string()};
  if (GetParam().headless)
    p.args.insert(p.args.end(), {"--headless", "--dump", (dir / "dump.json").string()});
  p.env = {{"SDL_VIDEODRIVER", "offscreen"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
  p.signal = GetParam().signal;
  // Once the game handles the signal: SDL does so for SIGTERM and SIGINT as
  // it opens the window, the game for SIGHUP and for a headless run's.
  p.ready = [signal = p.signal](pid_t pid) { return catches(pid, signal); };
  const GameExit run = runGame(p);
  EXPECT_EQ(run.signal, 0) << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string saved = testsupport::fileBytes(dir / "info.ini");
  EXPECT_NE(saved.find("fase_legendary = 1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("rank = -50"), std::string::npos) << saved;
  if (GetParam().headless) {
    const std::string dump = testsupport::fileBytes(dir / "dump.json");
    EXPECT_NE(dump.find("\"room\": \"room_SelectFases\""), std::string::npos) << dump;
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, ClosingSignal,
                         testing::Values(StopCase{"WindowSIGTERM", SIGTERM, false},
                                         StopCase{"WindowSIGINT", SIGINT, false},
                                         StopCase{"WindowSIGHUP", SIGHUP, false},
                                         StopCase{"HeadlessSIGTERM", SIGTERM, true},
                                         StopCase{"HeadlessSIGHUP", SIGHUP, true}),
                         [](const testing::TestParamInfo<StopCase>& info) {
                           return std::string(info.param.name);
                         });

// With no home at all the file goes to the current folder, and the game says so.
TEST(GameProcess, WithoutAHomeTheGameSaysWhereTheFileWent) {
  struct Case {
    const char* name;
    std::optional<std::string> home;
    uid_t user;
  };
  constexpr uid_t kUnlisted = 54321, kNobody = 65534;
  ASSERT_EQ(::getpwuid(kUnlisted), nullptr) << "a user the password database lacks";
  const passwd* nobody = ::getpwuid(kNobody);
  std::vector<Case> cases = {{"HomeUnset", std::nullopt, kUnlisted}, {"HomeEmpty", "", kUnlisted}};
  if (nobody && !fs::exists(nobody->pw_dir)) cases.push_back({"HomeThatDoesNotExist", "", kNobody});
  for (const Case& c : cases) {
    const fs::path dir = testsupport::freshFolder(c.name);
    fs::permissions(dir, fs::perms::all);
    GameProcess p;
    p.args = {"--headless", "--frames", "70"};
    p.env = {{"HOME", c.home}, {"XDG_DATA_HOME", std::nullopt}};
    p.folder = dir;
    p.user = c.user;
    const GameExit run = runGame(p);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find("there is no home folder"), std::string::npos)
        << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(dir.string()), std::string::npos) << c.name << ": " << run.err;
    EXPECT_TRUE(fs::exists(dir / "info.ini")) << c.name;
    fs::remove_all(dir);
  }
}

// Where the file lives, from what the environment and the system tell.
TEST(UserDataFolder, FallsBackFromTheEnvironmentToThePasswordDatabase) {
  const fs::path existing = testsupport::freshFolder("password-home");
  struct Case {
    const char* name;
    app::HomeSources sources;
    fs::path expected;
    bool noted;
  };
  const Case cases[] = {
      {"DataHome", {"/data", "/home/p", existing, "/cwd"}, "/data/pardelume", false},
      {"RelativeDataHomeIgnored",
       {"data", "/home/p", existing, "/cwd"},
       "/home/p/.local/share/pardelume",
       false},
      {"HomeUnset", {"", "", existing, "/cwd"}, existing / ".local/share/pardelume", false},
      {"PasswordHomeMissing", {"", "", "/no/such/home", "/cwd"}, "/cwd", true},
      {"NoHomeAnywhere", {"", "", "", "/cwd"}, "/cwd", true},
  };
  for (const Case& c : cases) {
    const app::UserDataFolder folder = app::userDataFolder({}, c.sources);
    EXPECT_EQ(folder.path, c.expected) << c.name;
    EXPECT_EQ(folder.note.has_value(), c.noted) << c.name;
  }
  EXPECT_EQ(app::userDataFolder("/chosen", {}).path, "/chosen");
  fs::remove_all(existing);
}

// A path in a message is quoted as an argument is: escape sequences and C1
// bytes written out, and a path longer than any real one cut short.
TEST(GameProcess, PathsInMessagesCannotGarbleTheTerminal) {
  const fs::path dir = testsupport::freshFolder("hostile-names");
  const fs::path hostile = dir /
                           "a\x1b[31mb\x9b"
                           "2J\xc2\x9b";
  fs::create_directories(hostile / "info.ini");  // a folder: it cannot be read
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {"DataFolder",
       {"--headless", "--frames", "70", "--data-dir", hostile.string()},
       "cannot be read"},
      {"Script", {"--headless", "--input", (hostile / "script").string()}, "cannot read"},
      {"Dump",
       {"--headless", "--frames", "1", "--data-dir", dir.string(), "--dump",
        (hostile / "no" / "dump.json").string()},
       "cannot write the dump"},
      {"Screenshot",
       {"--headless", "--frames", "2", "--data-dir", dir.string(), "--screenshot",
        (hostile / "no" / "shot.png").string(), "--at", "1"},
       "screenshot"},
      {"LongPath", {"--headless", "--input", "/tmp/" + std::string(120000, 'x')}, "cannot read"},
  };
  for (const Case& c : cases) {
    GameProcess p;
    p.args = c.args;
    const GameExit run = runGame(p);
    EXPECT_NE(run.err.find(c.says), std::string::npos)
        << c.name << " (" << run.status << "): " << run.err;
    for (char control : {'\x1b', '\x9b'})
      EXPECT_EQ(run.err.find(control), std::string::npos) << c.name << ": " << run.err;
    if (std::string(c.name) != "LongPath") {
      EXPECT_NE(run.err.find("a\\x1B[31mb\\x9B2J\\xC2\\x9B"), std::string::npos)
          << c.name << ": " << run.err;
    }
    EXPECT_LT(run.err.size(), 2000u) << c.name;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace apptest
