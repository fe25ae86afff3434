/*
 * Works out the writable data folder and the read-only asset folder from the environment, the
 * running executable and two build-time paths. Paths::defaults fills both fields through chains of
 * fallbacks without creating anything; prepare then makes dataDir. Failed filesystem lookups yield
 * an empty path or false, which moves the search on to the next candidate.
 */
#include "engine/core/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#ifndef BALSA_SOURCE_DATA_DIR
#error "BALSA_SOURCE_DATA_DIR must name the source data folder"
#endif
#ifndef BALSA_BUILD_DATA_DIR
#error "BALSA_BUILD_DATA_DIR must name the build tree's data folder"
#endif

namespace eng {
namespace {

// Unset, empty and relative values all become an empty path, so callers need just one empty()
// test.
std::filesystem::path absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] == '\0') return {};
  std::filesystem::path p(value);
  return p.is_absolute() ? p : std::filesystem::path{};
}

std::filesystem::path homeFolder() {
  if (auto home = absoluteEnv("HOME"); !home.empty()) return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when it has no fixed limit, hence the fallback size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry still returns 0 but leaves found null. The strings of entry live in
  // buffer, so pw_dir must become a path before this function returns.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] != '\0')
    return found->pw_dir;
  std::error_code ec;
  return std::filesystem::current_path(ec);
}

}  // namespace

std::filesystem::path Paths::installedDataDir(const std::filesystem::path& executable) {
  if (executable.empty()) return {};
  // Purely textual: /opt/x/bin/game becomes /opt/x/share/balsa/data.
  std::filesystem::path data =
      (executable.parent_path() / ".." / "share" / "balsa" / "data").lexically_normal();
  std::error_code ec;
  return std::filesystem::is_directory(data, ec) ? data : std::filesystem::path{};
}

Paths Paths::defaults() {
  Paths paths;
  if (auto xdg = absoluteEnv("XDG_DATA_HOME"); !xdg.empty())
    paths.dataDir = xdg / "balsa";
  else
    paths.dataDir = homeFolder() / ".local" / "share" / "balsa";
  std::error_code ec;
  paths.streamingAssetsDir = installedDataDir(std::filesystem::read_symlink("/proc/self/exe", ec));
  if (paths.streamingAssetsDir.empty() && std::filesystem::is_directory(BALSA_BUILD_DATA_DIR, ec))
    paths.streamingAssetsDir = BALSA_BUILD_DATA_DIR;
  // The last resort is taken without checking that it exists.
  if (paths.streamingAssetsDir.empty()) paths.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
  return paths;
}

bool Paths::prepare() const {
  if (dataDir.empty()) {
    log::error("cannot create the data folder: no path given");
    return false;
  }
  return files::ensureDirectory(dataDir);
}

}  // namespace eng
