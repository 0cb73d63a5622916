#include "engine/settings_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "engine/quoted_text.h"

namespace engine {
namespace {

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

// Permissions of a file the game makes where none stood; the umask applies.
constexpr unsigned kNewFileMode = 0644;

// How a file is made: with the umask, or with permissions exactly as given
// (those of the file it replaces or copies).
struct FileMode {
  unsigned bits = kNewFileMode;
  bool exact = false;
};

// Makes `path`, which must not exist yet (a link under its name is not
// followed), with permissions `mode`, and fills it durably. A file it made
// but could not fill (a full disk) is removed again. Gives 0 or the error
// number.
int writeNewFile(const std::filesystem::path& path, const std::string& text, FileMode mode) {
  // Made private first, so that a copy of a private file is never readable
  // by others, not even for a moment.
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       mode.exact ? 0600 : mode.bits & 0777));
  if (fd.get() < 0) return errno;
  errno = 0;
  if ((mode.exact && ::fchmod(fd.get(), mode.bits & 0777) != 0) || !writeAll(fd.get(), text) ||
      ::fsync(fd.get()) != 0 || !fd.close()) {
    const int error = errno ? errno : EIO;
    ::unlink(path.c_str());
    return error;
  }
  return 0;
}

// Writes `path` over from its start, for a file whose other hard links a
// rename would leave behind.
int rewriteInPlace(const std::filesystem::path& path, const std::string& text) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  errno = 0;
  if (!writeAll(fd.get(), text) || ::ftruncate(fd.get(), off_t(text.size())) != 0 ||
      ::fsync(fd.get()) != 0 || !fd.close())
    return errno ? errno : EIO;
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

std::string systemReason(int error) {
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

namespace {

const std::string kNotRegular = "it is not a regular file";

std::string tooLarge() {
  return "it is larger than " + std::to_string(kSettingsFileLimit) + " bytes";
}

// Why a file of that kind and size cannot be the settings file, if it cannot.
std::optional<std::string> unfit(const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return kNotRegular;
  if (std::size_t(info.st_size) > kSettingsFileLimit) return tooLarge();
  return std::nullopt;
}

// Reads the file to its end into `text`, which holds at most the read limit
// and the file's `size`. Gives the problem, if any.
std::optional<std::string> readWhole(int fd, std::size_t size, std::string& text) {
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return systemReason(errno);
    if (n == 0) break;
    text.append(buffer, std::size_t(n));
    if (text.size() > kSettingsFileLimit) return tooLarge();
  }
  // Files of the kernel (/proc, /sys) say they are empty and give what they
  // hold, such as the environment: never the game's to read or copy.
  if (text.size() > size) return kNotRegular;
  return std::nullopt;
}

}  // namespace

SettingsFileRead readSettingsFile(const std::filesystem::path& path) {
  SettingsFileRead result;
  // Non-blocking, so that a FIFO in the file's place cannot hang the start.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0 && (errno == ENOENT || errno == ENOTDIR)) return result;  // no file or folder
  result.status = SettingsFileRead::Status::Unreadable;
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
    result.problem = systemReason(errno);
    return result;
  }
  std::string text;
  std::optional<std::string> problem = unfit(info);
  if (!problem) problem = readWhole(fd.get(), std::size_t(info.st_size), text);
  if (problem) {
    result.problem = *problem;
    return result;
  }
  result.status = SettingsFileRead::Status::Read;
  result.text = std::move(text);
  result.mode = info.st_mode & 0777;
  // Root may write any file; a file without a write permission is still not
  // the game's to replace.
  result.readOnly =
      (info.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
  return result;
}

std::filesystem::path savedFile(const std::filesystem::path& path) {
  constexpr int kMostLinks = 40;  // as the system follows them
  std::filesystem::path file = path;
  for (int n = 0; n < kMostLinks; ++n) {
    std::error_code ec;
    std::filesystem::path next = std::filesystem::read_symlink(file, ec);
    if (ec) break;
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file;
}

std::optional<std::string> writeSettingsFile(const std::filesystem::path& path,
                                             const std::string& text) {
  const std::filesystem::path file = savedFile(path);
  struct stat info {};
  const bool exists = ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  if (exists && info.st_nlink > 1) {
    const int error = rewriteInPlace(file, text);
    return error ? std::optional(systemReason(error)) : std::nullopt;
  }
  const FileMode mode = exists ? FileMode{unsigned(info.st_mode), true} : FileMode{};
  // Named after the process, so that two games sharing a data folder never
  // write into one temporary file. What stands under that name is a leftover
  // of an earlier process of the same number, or a link planted there: it
  // goes (a link, not what it points to), and the file is made anew.
  const std::filesystem::path temp = temporaryFor(file, ::getpid());
  int error = writeNewFile(temp, text, mode);
  for (int tries = 0; error == EEXIST && tries < 3; ++tries)
    error = ::unlink(temp.c_str()) == 0 ? writeNewFile(temp, text, mode) : errno;
  if (error) return systemReason(error);
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    return systemReason(error);
  }
  syncFolder(file.parent_path());
  return std::nullopt;
}

BackupResult keepBackup(const std::filesystem::path& path, const std::string& text, unsigned mode) {
  auto copyName = [&](int n) {
    std::filesystem::path copy = path;
    copy += n == 1 ? ".bak" : ".bak." + std::to_string(n);
    return copy;
  };
  // One copy of each damaged content, however many saves it takes to replace it.
  for (int n = 1; n <= kMostBackups; ++n) {
    const SettingsFileRead kept = readSettingsFile(copyName(n));
    if (kept.status == SettingsFileRead::Status::Read && kept.text == text)
      return {copyName(n), {}, true};
  }
  for (int n = 1; n <= kMostBackups; ++n) {
    const int error = writeNewFile(copyName(n), text, {mode, true});
    if (error == 0) {
      syncFolder(path.parent_path());
      return {copyName(n), {}, false};
    }
    if (error != EEXIST) return {std::nullopt, systemReason(error), false};
  }
  BackupResult full;
  full.problem = std::to_string(kMostBackups) +
                 " copies of damaged files already stand beside it (" + quotedPath(copyName(1)) +
                 " to " + quotedPath(copyName(kMostBackups)) + ")";
  full.full = true;
  return full;
}

namespace {

void removeStaleTemporariesOf(const std::filesystem::path& path) {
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

}  // namespace

void removeStaleTemporaries(const std::filesystem::path& path) {
  removeStaleTemporariesOf(path);
  const std::filesystem::path file = savedFile(path);
  if (file != path) removeStaleTemporariesOf(file);
}

}  // namespace engine
