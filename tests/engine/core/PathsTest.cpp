/*
 * Checks how the data and asset folders are chosen from the environment, the executable's location
 * and the build configuration. Environment variables are process-wide, so tests that change them
 * do so through a scoped guard that must be alive when the defaults are computed. Folder creation
 * is tried on temporary directories.
 */
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using balsa::test::TempDir;

// Sets an environment variable for the test's lifetime and puts the old value back afterwards.
class ScopedEnv {
 public:
  // A null value removes the variable, which differs from setting it to an empty string.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The text is copied before the change because setenv or unsetenv may invalidate the pointer
    // from getenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly after a later change.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Borrowed, not copied, so the name must outlive the guard; string literals do.
  const char* name_;
  // Empty means the variable was not set before, and the destructor then unsets it again.
  std::optional<std::string> old_;
};

TEST(PathsTest, DataDirFollowsXdgDataHome) {
  ScopedEnv xdg("XDG_DATA_HOME", "/srv/pilot/data");
  // HOME is set as well, to show that XDG_DATA_HOME takes precedence.
  ScopedEnv home("HOME", "/home/pilot");
  EXPECT_EQ(eng::Paths::defaults().dataDir, fs::path("/srv/pilot/data/balsa"));
}

TEST(PathsTest, DataDirFallsBackToHome) {
  struct Case {
    const char* xdg;
  };
  // Unset, empty and relative values are all ignored, as the base-directory rules require.
  const Case cases[] = {{nullptr}, {""}, {"relative/data"}};
  ScopedEnv home("HOME", "/home/pilot");
  for (const Case& c : cases) {
    // Created inside the loop so that each case ends with the previous value restored.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(eng::Paths::defaults().dataDir, fs::path("/home/pilot/.local/share/balsa"))
        << (c.xdg ? c.xdg : "(unset)");
  }
}

// Not installed: the build tree's data folder once the build has made it, else the source tree's.
TEST(PathsTest, StreamingAssetsComeFromTheBuildOrSourceTreeWhenNotInstalled) {
  const fs::path expected =
      fs::is_directory(BALSA_BUILD_DATA_DIR) ? fs::path(BALSA_BUILD_DATA_DIR) : fs::path(BALSA_SOURCE_DATA_DIR);
  EXPECT_EQ(eng::Paths::defaults().streamingAssetsDir, expected);
}

TEST(PathsTest, InstalledDataFolderNextToTheExecutable) {
  TempDir prefix;
  fs::create_directories(prefix / "bin");
  const fs::path exe = prefix / "bin" / "balsa";
  // The share folder does not exist yet, and an empty path reports that no installed data was
  // found.
  EXPECT_EQ(eng::Paths::installedDataDir(exe), fs::path());
  fs::create_directories(prefix.path() / "share" / "balsa" / "data");
  // The lookup goes from prefix/bin/balsa to its sibling prefix/share/balsa/data.
  EXPECT_EQ(eng::Paths::installedDataDir(exe), prefix.path() / "share" / "balsa" / "data");
  EXPECT_EQ(eng::Paths::installedDataDir(fs::path()), fs::path());
}

TEST(PathsTest, PrepareCreatesTheDataFolder) {
  TempDir tmp;
  eng::Paths paths;
  paths.dataDir = tmp / "xdg" / "balsa";
  EXPECT_TRUE(paths.prepare());
  EXPECT_TRUE(fs::is_directory(paths.dataDir));
  // A second call finds the folder in place and must still succeed.
  EXPECT_TRUE(paths.prepare());
}

TEST(PathsTest, PrepareReportsAFolderItCannotCreate) {
  TempDir tmp;
  // A regular file as the parent makes creation fail even for a privileged user, unlike a
  // permission change.
  balsa::test::writeFile(tmp / "file", "x");
  eng::log::Capture log;
  eng::Paths paths;
  paths.dataDir = tmp / "file" / "balsa";
  EXPECT_FALSE(paths.prepare());
  EXPECT_TRUE(log.contains(eng::log::Level::Error, paths.dataDir.string()));
}

}  // namespace
