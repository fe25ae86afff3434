/*
 * Checks the helpers in eng::files against a real folder: atomic writes, capped reads, file name
 * checks, removal, folder creation, moving a file aside and clearing leftover temporaries. A
 * fixture test works in its own TempDir with a log capture, so after a call it can compare the
 * returned value, what is on disk and what was logged. The log level is part of what is tested:
 * failed writes, removals and folder creation give an Error, a refused read gives a Warning, and
 * reading a missing file gives no Warning. The test for orphans forks a child to get the id of a
 * process that has really ended.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// Lists direct entries only, hidden ones included, which is how a leftover temporary would show
// up. directory_iterator promises no order, so sort the result before comparing it with more than
// one name.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

class FilesTest : public ::testing::Test {
 protected:
  TempDir tmp_;
  eng::log::Capture log_;
};

TEST_F(FilesTest, AtomicWriteCreatesAndReplacesWithExactBytes) {
  const fs::path target = tmp_ / "data.bin";
  // The length is needed because of the NUL: 5 + 1 + 8 + 2 = 16 bytes. Without it the string would
  // end after "first". The \r\n would expose any newline conversion on the way to disk.
  const std::string first("first\0with nul\r\n", 16);
  ASSERT_TRUE(files::atomicWrite(target, first));
  EXPECT_EQ(readFile(target), first);

  const std::string second(100000, 'x');
  ASSERT_TRUE(files::atomicWrite(target, second));
  EXPECT_EQ(readFile(target), second);

  // Going from 100000 bytes to none shows that no old contents survive a shorter write, and that
  // an empty write leaves an empty file instead of no file.
  ASSERT_TRUE(files::atomicWrite(target, ""));
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(fs::file_size(target), 0u);
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"data.bin"}) << "no temporary left behind";
  EXPECT_EQ(log_.count(eng::log::Level::Error), 0);
}

TEST_F(FilesTest, AtomicWriteIntoMissingFolderFailsAndLogs) {
  const fs::path target = tmp_ / "missing" / "data.bin";
  EXPECT_FALSE(files::atomicWrite(target, "bytes"));
  // A missing parent is reported, not created, by atomicWrite.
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
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"occupied"});
  EXPECT_EQ(readFile(target / "inside.txt"), "keep");
  EXPECT_TRUE(log_.contains(eng::log::Level::Error, target.string()));
}

TEST_F(FilesTest, ReadAllReturnsBinaryContents) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  writeFile(tmp_ / "all.bin", bytes);
  EXPECT_EQ(files::readAll(tmp_ / "all.bin"), bytes);
  writeFile(tmp_ / "empty.bin", "");
  // An empty file is a successful read of no bytes. Comparing with an empty string, instead of
  // testing for false, keeps it apart from a failure.
  EXPECT_EQ(files::readAll(tmp_ / "empty.bin"), std::string());
}

TEST_F(FilesTest, ReadAllEnforcesTheSizeCap) {
  writeFile(tmp_ / "ten.bin", "0123456789");
  // The cap is inclusive: 10 bytes pass a cap of 10. One byte over refuses the whole read instead
  // of returning the first 9 bytes.
  EXPECT_EQ(files::readAll(tmp_ / "ten.bin", 10), "0123456789");
  EXPECT_FALSE(files::readAll(tmp_ / "ten.bin", 9));
  EXPECT_TRUE(log_.contains(eng::log::Level::Warning, (tmp_ / "ten.bin").string()));
}

TEST_F(FilesTest, ReadAllCapAppliesToFilesThatReportNoSize) {
  // Files under /proc report a size of 0; the cap must still hold.
  EXPECT_FALSE(files::readAll("/proc/self/status", 8));
  // The same path reads fine with a cap of 1048576 bytes, so the refusal above comes from the cap.
  EXPECT_TRUE(files::readAll("/proc/self/status", 1 << 20));
}

TEST_F(FilesTest, ReadAllFailures) {
  EXPECT_FALSE(files::readAll(tmp_ / "nothing.bin"));
  EXPECT_EQ(log_.count(eng::log::Level::Warning), 0) << "a missing file is an expected outcome";
  // Must come after the zero count above, because the capture keeps every line of the test and
  // reading a folder does add a Warning.
  EXPECT_FALSE(files::readAll(tmp_.path()));
  EXPECT_TRUE(log_.contains(eng::log::Level::Warning, tmp_.str()));
}

TEST(FilesNameTest, SafeFileNames) {
  struct Case {
    // Held as std::string so that the names containing a NUL keep their full length; as a const
    // char*, "a\0b" would be tested as "a".
    std::string name;
    bool safe;
  };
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
  // Removing what is not there counts as success, since the wanted state is already reached.
  EXPECT_TRUE(files::removeFile(tmp_ / "never-there.txt"));

  fs::create_directory(tmp_ / "full");
  writeFile(tmp_ / "full" / "f.txt", "x");
  // Removal is not recursive: a folder with something in it is refused and keeps its contents.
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

  writeFile(tmp_ / "plain", "x");
  // A plain file in the way must fail both as the folder itself and as a parent of it.
  EXPECT_FALSE(files::ensureDirectory(tmp_ / "plain"));
  EXPECT_FALSE(files::ensureDirectory(tmp_ / "plain" / "sub"));
  EXPECT_TRUE(log_.contains(eng::log::Level::Error, (tmp_ / "plain").string()));
}

TEST_F(FilesTest, MoveAsideKeepsTheFileUnderAFreshName) {
  writeFile(tmp_ / "settings.json", "first");
  const auto first = files::moveAside(tmp_ / "settings.json");
  ASSERT_TRUE(first);
  // The two moves follow each other at once, so a suffix built only from the time in seconds could
  // repeat. The second copy still needs its own name, or it would replace the first.
  writeFile(tmp_ / "settings.json", "second");
  const auto second = files::moveAside(tmp_ / "settings.json");
  ASSERT_TRUE(second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(first->parent_path(), tmp_.path());
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first->filename().string().rfind("settings.json.corrupt-", 0), 0u);
  EXPECT_EQ(readFile(*first), "first");
  EXPECT_EQ(readFile(*second), "second");
  EXPECT_FALSE(fs::exists(tmp_ / "settings.json"));

  std::string why;
  EXPECT_FALSE(files::moveAside(tmp_ / "never-there", &why));
  EXPECT_NE(why.find("No such file"), std::string::npos) << why;
}

// A process killed inside atomicWrite leaves its temporary; the next start clears those whose writer
// is gone and leaves alone those of a writer still running, and every other file.
TEST_F(FilesTest, RemovesOrphanedTemporariesOfInterruptedSaves) {
  // A child that has exited and been waited for gives an id that no longer names a process.
  // Without waitpid it would stay a zombie, and its id would still count as existing.
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  // _exit skips the exit handlers and the flushing of output buffers copied from the parent, which
  // could print test output twice.
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string dead = std::to_string(gone);
  const std::string self = std::to_string(::getpid());
  // The parent stands for a writer that is still running and is not this process.
  const std::string running = std::to_string(::getppid());
  fs::create_directories(tmp_ / "cache" / "deeper");
  // Names with this process's own id count as orphans too, so the cleanup has to run before the
  // process starts saving, or it could delete a temporary in use. The cache entry shows that
  // folders one level down are searched.
  const std::vector<std::string> orphans = {
      ".settings.json.tmp-" + dead + "-0",
      ".settings.json.tmp-" + self + "-3",
      "cache/.BACKFILL_ICON_IMAGE_URL.png.tmp-" + dead + "-12",
  };
  // Each name breaks one condition: a running writer, no temporary suffix, no leading dot, an id
  // that is not all digits, no number after the last dash, or a place two folders down.
  const std::vector<std::string> kept = {
      ".settings.json.tmp-" + running + "-1",
      "settings.json",
      ".hidden",
      "custom_votec351.png",
      "notes.tmp-" + dead + "-2",
      ".odd.tmp-12ab-1",
      ".odd.tmp-" + dead + "-",
      "cache/deeper/.settings.json.tmp-" + dead + "-4",
  };
  for (const auto& name : orphans) writeFile(tmp_ / name, "partial");
  for (const auto& name : kept) writeFile(tmp_ / name, "x");
  fs::create_directory(tmp_ / (".folder.tmp-" + dead + "-5"));

  EXPECT_EQ(files::removeOrphanedTemporaries(tmp_.path()), 3);
  for (const auto& name : orphans) EXPECT_FALSE(fs::exists(tmp_ / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(tmp_ / name)) << name;
  EXPECT_TRUE(fs::exists(tmp_ / (".folder.tmp-" + dead + "-5"))) << "only files are removed";
  EXPECT_EQ(files::removeOrphanedTemporaries(tmp_ / "missing"), 0);
}

}  // namespace
