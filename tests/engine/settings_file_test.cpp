// The settings file on disk when it is not a plain readable file, and the
// leftovers of games killed while they saved.

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/ini_store.h"
#include "engine/quoted_text.h"
#include "tests/engine/test_world.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fresh_folder.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process that has no power to read other users'
// files (root in a child turns into "nobody"), with its stderr in `errFile`
// and ten seconds to finish, so that a hang fails instead of stopping the
// tests. Gives the child's exit status, or -1 when it was killed.
int inUnprivilegedChild(const fs::path& errFile, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, STDERR_FILENO);
    ::alarm(10);
    if (::geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(90);
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path& file)> make;
};

// A file in the place of "info.ini" that the game cannot read is never
// written over: the game plays on with its values in memory and says so once.
TEST(SettingsFile, AFileThatCannotBeReadIsNeitherReadNorWrittenOver) {
  const UnreadableCase cases[] = {
      {"NoReadPermission",
       [](const fs::path& f) {
         std::ofstream(f) << "[var]\nrank = -300\n";
         fs::permissions(f, fs::perms::none);
       }},
      {"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0666); }},
      {"Folder", [](const fs::path& f) { fs::create_directory(f); }},
      {"LinkToDevZero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      // A file of the kernel says it is empty and gives the environment.
      {"LinkToTheEnvironment",
       [](const fs::path& f) { fs::create_symlink("/proc/self/environ", f); }},
      {"LargerThanAMegabyte",
       [](const fs::path& f) {
         std::ofstream out(f);
         out << "[var]\n";
         for (int i = 0; i < 100000; ++i) out << "key" << i << " = " << i << "\n";
       }},
  };
  for (const UnreadableCase& c : cases) {
    const fs::path dir = testsupport::freshFolder(c.name);
    fs::permissions(dir, fs::perms::all);  // the store could replace the file if it chose to
    const fs::path file = dir / "info.ini";
    c.make(file);
    const auto before = fs::symlink_status(file);
    const std::string bytesBefore = fs::is_regular_file(before) ? testsupport::fileBytes(file) : "";

    const int status = inUnprivilegedChild(dir / "err", [&] {
      engine::IniStore store(dir);
      if (store.read("rank", 7) != 7) return 1;
      store.open().write("rank", -5);
      store.open().write("som", 0);
      return store.read("rank", 7) == -5 && store.read("som", 1) == 0 ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << c.name << " (1: read, 2: lost the values in memory, -1: hung)";
    const auto after = fs::symlink_status(file);
    EXPECT_EQ(after.type(), before.type()) << c.name;
    EXPECT_EQ(after.permissions(), before.permissions()) << c.name;
    if (fs::is_regular_file(after)) {
      EXPECT_EQ(testsupport::fileBytes(file), bytesBefore) << c.name;
    }
    EXPECT_FALSE(fs::exists(dir / "info.ini.bak")) << c.name << ": nothing of it is copied";
    const std::string err = testsupport::fileBytes(dir / "err");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.name << ": " << err;
    EXPECT_NE(err.find(engine::quotedPath(file) + " cannot be read"), std::string::npos)
        << c.name << ": " << err;
    EXPECT_NE(err.find("; it is left as it is, the game goes on with the values in memory, and "
                       "this session's progress will not be saved"),
              std::string::npos)
        << c.name << ": " << err;
    fs::remove_all(dir);
  }
}

pid_t deadProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(SettingsFile, TemporaryFilesOfGamesThatDiedAreRemovedAtTheStart) {
  const fs::path dir = testsupport::freshFolder("temporaries");
  auto temp = [&](pid_t pid) { return dir / ("info.ini." + std::to_string(pid) + ".tmp"); };
  const fs::path dead = temp(deadProcess());
  const fs::path running = temp(::getppid());
  const fs::path other = dir / "info.ini.x.tmp";
  for (const fs::path& p : {dead, running, other}) std::ofstream(p) << "[var]\nrank = -3\n";

  engine::IniStore store(dir);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(running)) << "a game still saving keeps its file";
  EXPECT_TRUE(fs::exists(other)) << "a name the game never makes";
  fs::remove_all(dir);
}

std::string pidTemporary() {
  return "info.ini." + std::to_string(::getpid()) + ".tmp";
}

// A link planted under the name of the save's temporary file (made after the
// start, which clears leftovers) is neither followed nor left as "info.ini".
TEST(SettingsFile, ASaveNeverWritesThroughALinkUnderItsTemporaryName) {
  const struct {
    const char* name;
    bool targetExists;
  } cases[] = {{"LinkToAFile", true}, {"DanglingLink", false}};
  for (const auto& c : cases) {
    const fs::path dir = testsupport::freshFolder(c.name);
    const fs::path elsewhere = testsupport::freshFolder("elsewhere");
    const fs::path target = elsewhere / "precious";
    if (c.targetExists) std::ofstream(target) << "precious\n";
    engine::IniStore store(dir);
    fs::create_symlink(target, dir / pidTemporary());
    store.open().write("rank", -5);

    EXPECT_EQ(fs::exists(target), c.targetExists) << c.name;
    if (c.targetExists) {
      EXPECT_EQ(testsupport::fileBytes(target), "precious\n") << c.name;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "info.ini"))) << c.name;
    EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"), "[var]\nrank = -5\n") << c.name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / pidTemporary()))) << c.name;
    fs::remove_all(dir);
    fs::remove_all(elsewhere);
  }
}

// A damaged file is kept aside once, however many saves fail after that.
TEST(SettingsFile, OneCopyIsKeptOfEachDamagedContent) {
  const fs::path dir = testsupport::freshFolder("one-copy");
  const std::string damaged = "[var]\nrank = -7\nbroken\n";
  std::ofstream(dir / "info.ini") << damaged;
  // A folder in the place of the temporary file makes every save fail.
  fs::create_directories(dir / pidTemporary() / "x");
  ::testing::internal::CaptureStderr();
  for (int som : {0, 1}) engine::IniStore(dir).open().write("som", som);
  fs::remove_all(dir / pidTemporary());
  engine::IniStore(dir).open().write("som", 0);
  ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(testsupport::fileBytes(dir / "info.ini.bak"), damaged);
  EXPECT_FALSE(fs::exists(dir / "info.ini.bak.2"));
  EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"), "[var]\nrank = -7\nsom = 0\n");
  fs::remove_all(dir);
}

// A full disk (here a file-size limit) makes the copy of a damaged file fail:
// the half-made copy goes, so that once there is room again the game keeps
// the damaged file aside and saves, instead of finding a hundred empty copies.
TEST(SettingsFile, ACopyThatCannotBeWrittenLeavesNothingBehind) {
  const fs::path dir = testsupport::freshFolder("full-disk");
  fs::permissions(dir, fs::perms::all);
  const std::string damaged = "[var]\nrank = -7\nbroken\n";
  std::ofstream(dir / "info.ini") << damaged;
  fs::permissions(dir / "info.ini", fs::perms::all);
  const int status = inUnprivilegedChild(dir / "err", [&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &full) != 0) return 3;
    for (int session = 0; session < 3; ++session) engine::IniStore(dir).open().write("som", 0);
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("info.ini.") && name != "info.ini.lock") return 1;
    }
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    engine::IniStore(dir).open().write("som", 1);
    return 0;
  });
  EXPECT_EQ(status, 0) << "1: a copy was left behind; " << testsupport::fileBytes(dir / "err");
  EXPECT_EQ(testsupport::fileBytes(dir / "info.ini.bak"), damaged);
  EXPECT_FALSE(fs::exists(dir / "info.ini.bak.2"));
  EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"), "[var]\nrank = -7\nsom = 1\n");
  fs::remove_all(dir);
}

// A file that the player linked, linked twice or made private is saved as it
// stands: through the link, with its links and its permissions.
TEST(SettingsFile, ASaveKeepsTheFilesLinksAndPermissions) {
  const struct {
    const char* name;
    std::function<fs::path(const fs::path& dir, const fs::path& elsewhere)> make;  // gives the file
  } cases[] = {
      {"SymbolicLinkToAnotherFolder",
       [](const fs::path& dir, const fs::path& elsewhere) {
         std::ofstream(elsewhere / "progress.ini") << "[var]\nrank = -3\n";
         fs::create_symlink(elsewhere / "progress.ini", dir / "info.ini");
         return elsewhere / "progress.ini";
       }},
      {"RelativeSymbolicLink",
       [](const fs::path& dir, const fs::path& elsewhere) {
         std::ofstream(elsewhere / "progress.ini") << "[var]\nrank = -3\n";
         fs::create_symlink(fs::relative(elsewhere / "progress.ini", dir), dir / "info.ini");
         return elsewhere / "progress.ini";
       }},
      {"HardLink",
       [](const fs::path& dir, const fs::path& elsewhere) {
         std::ofstream(elsewhere / "progress.ini") << "[var]\nrank = -3\n";
         fs::create_hard_link(elsewhere / "progress.ini", dir / "info.ini");
         return elsewhere / "progress.ini";
       }},
      {"PrivateFile",
       [](const fs::path& dir, const fs::path&) {
         std::ofstream(dir / "info.ini") << "[var]\nrank = -3\n";
         fs::permissions(dir / "info.ini", fs::perms::owner_read | fs::perms::owner_write);
         return dir / "info.ini";
       }},
  };
  for (const auto& c : cases) {
    const fs::path dir = testsupport::freshFolder(c.name);
    const fs::path elsewhere = testsupport::freshFolder("elsewhere");
    const fs::path file = c.make(dir, elsewhere);
    const auto linkBefore = fs::symlink_status(dir / "info.ini").type();
    const auto permsBefore = fs::status(file).permissions();
    engine::IniStore store(dir);
    store.open().write("som", 0);

    EXPECT_EQ(fs::symlink_status(dir / "info.ini").type(), linkBefore) << c.name;
    EXPECT_EQ(testsupport::fileBytes(file), "[var]\nrank = -3\nsom = 0\n") << c.name;
    EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"), testsupport::fileBytes(file)) << c.name;
    EXPECT_EQ(fs::status(file).permissions(), permsBefore) << c.name;
    for (const fs::path& folder : {dir, elsewhere})
      for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().extension() == ".tmp") << c.name << ": " << entry.path();
    fs::remove_all(dir);
    fs::remove_all(elsewhere);
  }
}

// A file without write permission is the player's way of freezing it: it is
// left alone, also by root, and the player is told once.
TEST(SettingsFile, AReadOnlyFileIsLeftAsItIsAndThePlayerIsTold) {
  const fs::path dir = testsupport::freshFolder("read-only");
  const std::string before = "[var]\nrank = -3\n";
  std::ofstream(dir / "info.ini") << before;
  fs::permissions(dir / "info.ini", fs::perms::owner_read | fs::perms::group_read);
  engine::IniStore store(dir);
  testing::internal::CaptureStderr();
  store.open().write("som", 0);
  store.open().write("rank", -5);
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"), before);
  EXPECT_EQ(fs::status(dir / "info.ini").permissions(),
            fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(store.read("rank", 0), -5) << "the game plays on with its own values";
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(engine::quotedPath(dir / "info.ini") +
                     " is read-only; it is left as it is, the game goes on with the values in "
                     "memory, and this session's progress will not be saved"),
            std::string::npos)
      << err;
  fs::remove_all(dir);
}

// A hundred damaged copies already beside the file: the save says what to do.
TEST(SettingsFile, WithAHundredDamagedCopiesTheMessageSaysToRemoveOldOnes) {
  const fs::path dir = testsupport::freshFolder("hundred-copies");
  std::ofstream(dir / "info.ini.bak") << "old 1\n";
  for (int n = 2; n <= 100; ++n)
    std::ofstream(dir / ("info.ini.bak." + std::to_string(n))) << "old " << n << "\n";
  const std::string damaged = "[var]\nrank = -7\nbroken\n";
  std::ofstream(dir / "info.ini") << damaged;
  testing::internal::CaptureStderr();
  engine::IniStore(dir).open().write("som", 0);
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(testsupport::fileBytes(dir / "info.ini"), damaged);
  EXPECT_FALSE(fs::exists(dir / "info.ini.bak.101"));
  EXPECT_NE(err.find("100 copies of damaged files already stand beside it"), std::string::npos)
      << err;
  EXPECT_NE(err.find("remove the old .bak files you no longer need; until then this session's "
                     "progress will not be saved"),
            std::string::npos)
      << err;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace enginetest
