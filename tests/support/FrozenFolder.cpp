/*
 * Makes a folder refuse new files for as long as an object lives, then restores it. The
 * constructor first takes away write permission and, if a probe file can still be created, as it
 * can for root, falls back to the Linux immutable flag. The thaw method undoes what was applied,
 * and the destructor calls it.
 */
#include "tests/support/FrozenFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <system_error>

namespace balsa::test {
namespace {

// Sets or clears the immutable flag; false when the file system or our privileges do not allow it.
bool setImmutable(const std::filesystem::path& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

}  // namespace

FrozenFolder::FrozenFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  oldPerms_ = std::filesystem::status(folder_, ec).permissions();
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec, ec);
  if (refusesNewFiles()) {
    frozen_ = true;
    return;
  }
  // The permissions go back before the flag is set, because the mode of an immutable folder cannot
  // be changed.
  std::filesystem::permissions(folder_, oldPerms_, ec);
  immutable_ = setImmutable(folder_, true);
  frozen_ = immutable_ && refusesNewFiles();
}

FrozenFolder::~FrozenFolder() { thaw(); }

void FrozenFolder::thaw() {
  std::error_code ec;
  // Cleared first, since changing permissions fails while the folder is immutable.
  if (immutable_) setImmutable(folder_, false);
  immutable_ = false;
  if (frozen_) std::filesystem::permissions(folder_, oldPerms_, ec);
  frozen_ = false;
}

bool FrozenFolder::refusesNewFiles() const {
  const std::filesystem::path probe = folder_ / ".frozen-probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  ::close(fd);
  ::unlink(probe.c_str());
  return false;
}

}  // namespace balsa::test
