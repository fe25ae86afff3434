// What an engine does with its data folder when it starts: it clears the temporaries that saves
// interrupted by a crash left behind, before it reads the settings.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/scene/Engine.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using balsa::test::TempDir;
using balsa::test::writeFile;

TEST(EngineStartTest, RemovesTheTemporariesOfInterruptedSavesBeforeLoading) {
  TempDir data;
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string pid = std::to_string(gone);
  writeFile(data / "settings.json", "{\"int\": {\"kept\": 7}}");
  writeFile(data / (".settings.json.tmp-" + pid + "-0"), "{\"int\": {\"ke");
  writeFile(data / (".custom_votec351.png.tmp-" + pid + "-1"), "\x89PNG");

  eng::EngineConfig config;
  config.dataDir = data.path();
  eng::Engine engine(config);
  EXPECT_FALSE(fs::exists(data / (".settings.json.tmp-" + pid + "-0")));
  EXPECT_FALSE(fs::exists(data / (".custom_votec351.png.tmp-" + pid + "-1")));
  EXPECT_EQ(engine.settings().getInt("kept"), 7);
}

}  // namespace
