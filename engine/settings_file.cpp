#include "engine/settings_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string systemError(int error) {
  return std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closing can report a write that failed late (a full disk over NFS).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// Makes `path`, which must not exist yet (a link under its name is not
// followed), and fills it durably. A file it made but could not fill (a full
// disk) is removed again. Gives 0 or the error number.
int writeNewFile(const std::filesystem::path& path, const std::string& text) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.get() < 0) return errno;
  errno = 0;
  if (!writeAll(fd.get(), text) || ::fsync(fd.get()) != 0 || !fd.close()) {
    const int error = errno ? errno : EIO;
    ::unlink(path.c_str());
    return error;
  }
  return 0;
}

// The rename is durable only once the folder's entry is on the disk too.
void syncFolder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

std::filesystem::path temporaryFor(const std::filesystem::path& path, pid_t pid) {
  std::filesystem::path temp = path;
  temp += "." + std::to_string(pid) + ".tmp";
  return temp;
}

// The writer's process id in a name "<file>.<pid>.tmp", if the name is one.
std::optional<pid_t> temporaryOwner(const std::string& name, const std::string& file) {
  const std::string prefix = file + ".";
  if (!name.starts_with(prefix) || !name.ends_with(".tmp")) return std::nullopt;
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
  pid_t pid = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || pid <= 0)
    return std::nullopt;
  return pid;
}

}  // namespace

SettingsFileRead readSettingsFile(const std::filesystem::path& path) {
  SettingsFileRead result;
  // Non-blocking, so that a FIFO in the file's place cannot hang the start.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return result;  // no file, or no folder for it
    result.status = SettingsFileRead::Status::Unreadable;
    result.problem = systemError(errno);
    return result;
  }
  result.status = SettingsFileRead::Status::Unreadable;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    result.problem = systemError(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.problem = "it is not a regular file";
    return result;
  }
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.problem = systemError(errno);
      return result;
    }
    if (n == 0) break;
    text.append(buffer, std::size_t(n));
    if (text.size() > kSettingsFileLimit) {
      result.problem = "it is larger than " + std::to_string(kSettingsFileLimit) + " bytes";
      return result;
    }
  }
  result.status = SettingsFileRead::Status::Read;
  result.text = std::move(text);
  return result;
}

std::optional<std::string> writeSettingsFile(const std::filesystem::path& path,
                                             const std::string& text) {
  // Named after the process, so that two games sharing a data folder never
  // write into one temporary file. What stands under that name is a leftover
  // of an earlier process of the same number, or a link planted there: it
  // goes (a link, not what it points to), and the file is made anew.
  const std::filesystem::path temp = temporaryFor(path, ::getpid());
  int error = writeNewFile(temp, text);
  for (int tries = 0; error == EEXIST && tries < 3; ++tries)
    error = ::unlink(temp.c_str()) == 0 ? writeNewFile(temp, text) : errno;
  if (error) return systemError(error);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    return systemError(error);
  }
  syncFolder(path.parent_path());
  return std::nullopt;
}

BackupResult keepBackup(const std::filesystem::path& path, const std::string& text) {
  constexpr int kMostCopies = 100;
  auto copyName = [&](int n) {
    std::filesystem::path copy = path;
    copy += n == 1 ? ".bak" : ".bak." + std::to_string(n);
    return copy;
  };
  // One copy of each damaged content, however many saves it takes to replace it.
  for (int n = 1; n <= kMostCopies; ++n) {
    const SettingsFileRead kept = readSettingsFile(copyName(n));
    if (kept.status == SettingsFileRead::Status::Read && kept.text == text)
      return {copyName(n), {}, true};
  }
  for (int n = 1; n <= kMostCopies; ++n) {
    const int error = writeNewFile(copyName(n), text);
    if (error == 0) {
      syncFolder(path.parent_path());
      return {copyName(n), {}, false};
    }
    if (error != EEXIST) return {std::nullopt, systemError(error), false};
  }
  return {std::nullopt, "there are already " + std::to_string(kMostCopies) + " copies", false};
}

void removeStaleTemporaries(const std::filesystem::path& path) {
  std::error_code ec;
  const std::string file = path.filename().string();
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
    const auto pid = temporaryOwner(entry.path().filename().string(), file);
    if (!pid || !entry.is_regular_file(ec)) continue;
    // This process has not written yet, so a file under its own number was
    // left by an earlier process that had the same number.
    const bool running = *pid != ::getpid() && (::kill(*pid, 0) == 0 || errno == EPERM);
    if (!running) std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace engine
