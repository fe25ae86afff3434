/*
 * Replaces files by way of a flushed temporary and a rename, reads files whole under a size cap,
 * and clears away what interrupted writes leave. In atomicWrite each step runs only if the one
 * before it gave 0, so err carries the first failure to a single clean-up branch. The write and
 * flush helpers return an errno value and log nothing themselves. removeTemporariesIn recognises
 * leftovers by the name openTemporary builds, so that name and the parser in temporaryOwner must
 * change together.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace eng::files {
namespace {

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

void logFailure(std::string_view what, const std::filesystem::path& path, int err) {
  log::error(std::string(what) + " " + path.string() + ": " + errnoText(err));
}

// Closes the descriptor on every path out of a scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Returns the errno of a failed close, 0 on success.
  int close() {
    if (fd_ < 0) return 0;
    int rc = ::close(fd_);
    // Cleared even when the close failed, so a second call or the destructor does nothing and
    // cannot close a number that has since been reused.
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Returns 0 or the errno of the failed write. A write may take only part of the bytes: if 4 of 10
// are accepted, p moves on 4 and the loop offers the other 6.
int writeFully(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

int fsyncRetrying(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// Opens a new temporary next to `target`; O_EXCL makes the name ours even when another process or
// thread picks the same counter value.
int openTemporary(const std::filesystem::path& target, std::filesystem::path& tmpPath) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder = target.parent_path();
  const std::string base = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmpPath = folder / (base + std::to_string(counter.fetch_add(1)));
    int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name that is already taken is worth another try; any other error would recur, so it
    // goes back to the caller as a negative descriptor with errno set.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; that is not an error there.
int syncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return errno;
  int err = fsyncRetrying(dir.get());
  if (err == EINVAL || err == ENOTSUP || err == EROFS) err = 0;
  int closeErr = dir.close();
  return err != 0 ? err : closeErr;
}

std::string timestampNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::size_t n = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(text, n);
}

// The pid in a temporary's name ".<target>.tmp-<pid>-<n>", or 0 when the name is no such temporary.
long temporaryOwner(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return 0;
  // The last tag counts, since the target's own name may contain ".tmp-". In
  // ".save.dat.tmp-4321-7" the tag is at 9, the pid starts at 14 and the dash is at 18, giving
  // 4321.
  const std::size_t tag = name.rfind(".tmp-");
  if (tag == std::string::npos || tag == 0) return 0;
  const std::size_t dash = name.find('-', tag + 5);
  if (dash == std::string::npos || dash == tag + 5 || dash + 1 >= name.size()) return 0;
  auto digits = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (name[i] < '0' || name[i] > '9') return false;
    // Nine digits at most, so stol cannot overflow even a 32-bit long.
    return to - from <= 9;
  };
  if (!digits(tag + 5, dash) || !digits(dash + 1, name.size())) return 0;
  return std::stol(name.substr(tag + 5, dash - tag - 5));
}

// Our own pid counts as gone: at start-up nothing of ours is being written, so a temporary with our
// pid was left by an earlier process that had the same number.
bool ownerRunning(long pid) {
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
  // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it does, but
  // belongs to another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int removeTemporariesIn(const std::filesystem::path& folder, int depth) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return 0;
  int removed = 0;
  for (const auto& entry : it) {
    const std::filesystem::path& path = entry.path();
    std::error_code typeEc;
    // Links to folders are not followed, so the sweep cannot wander outside the tree it was given.
    if (entry.is_directory(typeEc) && !entry.is_symlink(typeEc)) {
      if (depth > 0) removed += removeTemporariesIn(path, depth - 1);
      continue;
    }
    const long owner = temporaryOwner(path.filename().string());
    if (owner == 0 || ownerRunning(owner) || !entry.is_regular_file(typeEc)) continue;
    if (removeFile(path)) {
      log::info("removed " + path.string() + ", left by an interrupted save");
      ++removed;
    }
  }
  return removed;
}

}  // namespace

bool atomicWrite(const std::filesystem::path& path, std::string_view bytes) {
  // A path ending in a slash has no file name to replace.
  if (path.filename().empty()) {
    logFailure("cannot write", path, EISDIR);
    return false;
  }
  std::filesystem::path tmpPath;
  Fd fd(openTemporary(path, tmpPath));
  if (!fd.valid()) {
    logFailure("cannot create a temporary file to write", path, errno);
    return false;
  }
  int err = writeFully(fd.get(), bytes);
  // The bytes must reach the disk before the rename; otherwise a crash could leave the target's
  // name on an incomplete file. The close comes first too, because it can still report a write
  // error.
  if (err == 0) err = fsyncRetrying(fd.get());
  if (err == 0) err = fd.close();
  if (err == 0 && ::rename(tmpPath.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    // Does nothing if the descriptor was already closed. err was saved earlier, so the clean-up
    // cannot change the reason that is logged.
    fd.close();
    ::unlink(tmpPath.c_str());
    logFailure("cannot write", path, err);
    return false;
  }
  err = syncFolder(path.parent_path());
  if (err != 0) {
    logFailure("wrote but cannot flush the folder of", path, err);
    return false;
  }
  return true;
}

std::optional<std::string> readAll(const std::filesystem::path& path, std::size_t maxBytes) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    int err = errno;
    if (err != ENOENT) log::warning("cannot open " + path.string() + ": " + errnoText(err));
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    log::warning("cannot examine " + path.string() + ": " + errnoText(errno));
    return std::nullopt;
  }
  // Opening a folder for reading succeeds, so it has to be turned away here.
  if (S_ISDIR(st.st_mode)) {
    log::warning("cannot read " + path.string() + ": " + errnoText(EISDIR));
    return std::nullopt;
  }
  auto tooLarge = [&] {
    log::warning("cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
    return std::nullopt;
  };
  // The size from fstat is only a hint (special files report 0, files may grow while read); the cap
  // is enforced on what is actually read.
  if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > maxBytes) return tooLarge();
  std::string out;
  if (S_ISREG(st.st_mode)) out.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      log::warning("cannot read " + path.string() + ": " + errnoText(errno));
      return std::nullopt;
    }
    if (n == 0) break;
    // Tested before the append, so out never exceeds the cap; a file of exactly maxBytes passes.
    // With a cap of 100000, two full chunks make 131072 and the second is refused.
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    out.append(chunk, static_cast<std::size_t>(n));
  }
  return out;
}

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  if (name == "." || name == "..") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string* why) {
  const std::filesystem::path folder = path.parent_path();
  const std::string stem = path.filename().string() + ".corrupt-" + timestampNow();
  std::filesystem::path aside = folder / stem;
  // Tries the plain name, then "-2" up to "-999". The check matters because rename would silently
  // replace an existing file; if every name is taken, the move is refused below.
  for (int n = 2; files::exists(aside) && n < 1000; ++n) aside = folder / (stem + "-" + std::to_string(n));
  std::error_code ec;
  if (files::exists(aside))
    ec = std::make_error_code(std::errc::file_exists);
  else
    std::filesystem::rename(path, aside, ec);
  if (ec) {
    if (why) *why = "cannot be moved to " + aside.string() + ": " + ec.message();
    return std::nullopt;
  }
  return aside;
}

// Depth 1 covers the folder and its direct subfolders, no deeper.
int removeOrphanedTemporaries(const std::filesystem::path& folder) { return removeTemporariesIn(folder, 1); }

bool removeFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) {
    log::error("cannot remove " + path.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool ensureDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  std::error_code dirEc;
  // The outcome is judged by what is at the path now, not by ec. If creation reported no error but
  // the path is no folder, ec is filled in so that the log has a reason.
  if (std::filesystem::is_directory(path, dirEc)) return true;
  if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
  log::error("cannot create folder " + path.string() + ": " + ec.message());
  return false;
}

}  // namespace eng::files
