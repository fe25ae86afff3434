/*
 * Exercises the file helpers against real files in a temporary folder, with the log captured to
 * see what each failure reports. Writes either replace the whole target or leave it as it was,
 * with no temporary file remaining. Reads return a value that tests false on failure, which keeps
 * an empty file distinct from an unreadable one. A missing file is an ordinary outcome for reading
 * and removal, while other failures are logged with the path.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
namespace files = eng::files;
using balsa::test::readFile;
using balsa::test::TempDir;
using balsa::test::writeFile;

// Lists direct entries only, without descending into folders. Directory iteration order is
// unspecified, so compare the result directly only when a single entry is expected.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// Gives each test its own folder and log capture, so files and messages from one test cannot
// satisfy another.
class FilesTest : public ::testing::Test {
 protected:
  TempDir tmp_;
  eng::log::Capture log_;
};

TEST_F(FilesTest, AtomicWriteCreatesAndReplacesWithExactBytes) {
  const fs::path target = tmp_ / "data.bin";
  // The explicit length, 5 + 1 + 8 + 2 = 16, keeps the bytes after the embedded nul. Without it
  // the string would end at "first".
  const std::string first("first\0with nul\r\n", 16);
  ASSERT_TRUE(files::atomicWrite(target, first));
  EXPECT_EQ(readFile(target), first);

  // The next two writes go from short to long and then to empty, so leftover bytes of an earlier
  // version would show.
  const std::string second(100000, 'x');
  ASSERT_TRUE(files::atomicWrite(target, second));
  EXPECT_EQ(readFile(target), second);

  ASSERT_TRUE(files::atomicWrite(target, ""));
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(fs::file_size(target), 0u);
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"data.bin"}) << "no temporary left behind";
  EXPECT_EQ(log_.count(eng::log::Level::Error), 0);
}

TEST_F(FilesTest, AtomicWriteIntoMissingFolderFailsAndLogs) {
  // The parent folder is absent, and the write must fail instead of creating it.
  const fs::path target = tmp_ / "missing" / "data.bin";
  EXPECT_FALSE(files::atomicWrite(target, "bytes"));
  EXPECT_FALSE(fs::exists(target.parent_path()));
  EXPECT_TRUE(log_.contains(eng::log::Level::Error, target.string()));
  EXPECT_TRUE(log_.contains(eng::log::Level::Error, "No such file or directory"));
}

TEST_F(FilesTest, FailedRenameRemovesTheTemporaryAndKeepsTheTarget) {
  // A non-empty folder cannot be replaced by a file.
  const fs::path target = tmp_ / "occupied";
  fs::create_directory(target);
  writeFile(target / "inside.txt", "keep");
  EXPECT_FALSE(files::atomicWrite(target, "bytes"));
  // The rename fails only after the temporary has been written, so a single entry here proves the
  // cleanup ran.
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"occupied"});
  EXPECT_EQ(readFile(target / "inside.txt"), "keep");
  EXPECT_TRUE(log_.contains(eng::log::Level::Error, target.string()));
}

TEST_F(FilesTest, ReadAllReturnsBinaryContents) {
  std::string bytes;
  // Covers each byte value once, including nul, carriage return and newline, which text handling
  // could alter or stop at.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  writeFile(tmp_ / "all.bin", bytes);
  EXPECT_EQ(files::readAll(tmp_ / "all.bin"), bytes);
  writeFile(tmp_ / "empty.bin", "");
  // Compared with an empty string because success with no bytes must differ from failure.
  EXPECT_EQ(files::readAll(tmp_ / "empty.bin"), std::string());
}

TEST_F(FilesTest, ReadAllEnforcesTheSizeCap) {
  writeFile(tmp_ / "ten.bin", "0123456789");
  // The cap is inclusive: ten bytes pass a cap of 10 and fail a cap of 9.
  EXPECT_EQ(files::readAll(tmp_ / "ten.bin", 10), "0123456789");
  EXPECT_FALSE(files::readAll(tmp_ / "ten.bin", 9));
  EXPECT_TRUE(log_.contains(eng::log::Level::Warning, (tmp_ / "ten.bin").string()));
}

TEST_F(FilesTest, ReadAllCapAppliesToFilesThatReportNoSize) {
  // Files under /proc report a size of 0; the cap must still hold.
  EXPECT_FALSE(files::readAll("/proc/self/status", 8));
  EXPECT_TRUE(files::readAll("/proc/self/status", 1 << 20));
}

TEST_F(FilesTest, ReadAllFailures) {
  EXPECT_FALSE(files::readAll(tmp_ / "nothing.bin"));
  EXPECT_EQ(log_.count(eng::log::Level::Warning), 0) << "a missing file is an expected outcome";
  // The path exists but is a folder, which is unexpected enough to warn about.
  EXPECT_FALSE(files::readAll(tmp_.path()));
  EXPECT_TRUE(log_.contains(eng::log::Level::Warning, tmp_.str()));
}

TEST(FilesNameTest, SafeFileNames) {
  struct Case {
    std::string name;
    bool safe;
  };
  // The limit is 255 bytes, not characters, and UTF-8 names are accepted. Two dots in a row are
  // refused even inside a name, as in "a..b", while a single leading dot is fine. Names with a nul
  // need an explicit length to keep the bytes from the nul onwards.
  const Case cases[] = {
      {"custom_PIPER.png", true},
      {"settings.json", true},
      {".hidden", true},
      {"a.b.c", true},
      {"h\xC3\xB6he \xE9\xAB\x98\xE5\xBA\xA6", true},
      {std::string(255, 'a'), true},
      {std::string(256, 'a'), false},
      {"", false},
      {".", false},
      {"..", false},
      {"a..b", false},
      {"...", false},
      {"../etc", false},
      {"a/b", false},
      {"/abs", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
      {std::string("\0", 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(files::isSafeFileName(c.name), c.safe) << '"' << c.name << '"';
}

TEST_F(FilesTest, RemoveFile) {
  writeFile(tmp_ / "gone.txt", "x");
  EXPECT_TRUE(files::removeFile(tmp_ / "gone.txt"));
  EXPECT_FALSE(fs::exists(tmp_ / "gone.txt"));
  // The goal is that the file is absent, so a file that was never there counts as success.
  EXPECT_TRUE(files::removeFile(tmp_ / "never-there.txt"));

  // A folder with contents must survive, since removal here is not recursive.
  fs::create_directory(tmp_ / "full");
  writeFile(tmp_ / "full" / "f.txt", "x");
  EXPECT_FALSE(files::removeFile(tmp_ / "full"));
  EXPECT_TRUE(fs::exists(tmp_ / "full" / "f.txt"));
  EXPECT_TRUE(log_.contains(eng::log::Level::Error, (tmp_ / "full").string()));
}

TEST_F(FilesTest, ExistsAndEnsureDirectory) {
  EXPECT_TRUE(files::exists(tmp_.path()));
  EXPECT_FALSE(files::exists(tmp_ / "no"));

  const fs::path nested = tmp_ / "a" / "b" / "c";
  EXPECT_TRUE(files::ensureDirectory(nested));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(files::ensureDirectory(nested)) << "an existing folder is fine";

  // A regular file blocks the folder both at the path itself and as a parent of it.
  writeFile(tmp_ / "plain", "x");
  EXPECT_FALSE(files::ensureDirectory(tmp_ / "plain"));
  EXPECT_FALSE(files::ensureDirectory(tmp_ / "plain" / "sub"));
  EXPECT_TRUE(log_.contains(eng::log::Level::Error, (tmp_ / "plain").string()));
}

}  // namespace
