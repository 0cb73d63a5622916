/*
 * Runs the game as a child process and collects how it ended. runGame makes a capture folder and
 * forks; the child redirects its output, applies the environment, folder, limits and user asked
 * for, then turns into the game. The parent polls it, sends the signal when due and reads the two
 * output files once it has ended.
 */
#include "tests/app/game_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace apptest {
namespace {

std::filesystem::path gameBinary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "pardelume";
}

[[noreturn]] void becomeTheGame(const GameProcess& p, const std::filesystem::path& out,
                                const std::filesystem::path& err) {
  ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), STDOUT_FILENO);
  ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), STDERR_FILENO);
  for (const auto& [name, value] : p.env) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  // A step that fails from here on ends the child with its own exit code, 120 to 124, so a test
  // can see which one it was.
  if (!p.folder.empty() && ::chdir(p.folder.c_str()) != 0) ::_exit(120);
  if (p.fileSizeLimit) {
    const rlimit limit{*p.fileSizeLimit, *p.fileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(121);
  }
  if (p.memoryLimit) {
    const rlimit limit{*p.memoryLimit, *p.memoryLimit};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(124);
  }
  // The groups go before the user: once the user is dropped, the process lacks the right to change
  // them.
  if (p.user && (::setgroups(0, nullptr) != 0 || ::setgid(*p.user) != 0 || ::setuid(*p.user) != 0))
    ::_exit(122);
  const std::string exe = gameBinary().string();
  std::vector<char*> argv{const_cast<char*>(exe.c_str())};
  for (const std::string& a : p.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(exe.c_str(), argv.data());
  ::_exit(123);
}

}  // namespace

GameExit runGame(const GameProcess& process) {
  testsupport::TempFolder capture;
  const std::filesystem::path out = capture / "out", err = capture / "err";
  // The output files are made by the child, which may be another user.
  std::filesystem::permissions(capture.path(), std::filesystem::perms::all);
  GameExit exit;
  const pid_t child = ::fork();
  if (child < 0) {
    exit.err = "the game could not be started";
    return exit;
  }
  if (child == 0) becomeTheGame(process, out, err);

  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::minutes(1);
  // With no signal to send it counts as sent already, and ready is never asked.
  bool signalled = process.signal == 0;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child || done < 0) break;
    // The loop goes on after the kill, so that a later waitpid can reap the child and report
    // SIGKILL.
    if (Clock::now() > deadline) ::kill(child, SIGKILL);
    if (!signalled && (!process.ready || process.ready(child))) {
      ::kill(child, process.signal);
      signalled = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) exit.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) exit.signal = WTERMSIG(status);
  exit.out = testsupport::fileBytes(out);
  exit.err = testsupport::fileBytes(err);
  return exit;
}

}  // namespace apptest
