/*
 * Checks eng::Settings, a store of int, float and string values kept in memory and saved as one
 * JSON file. Setters change memory and mark the store dirty, save writes the file and clears the
 * mark if it succeeds, and load replaces memory with what the file holds. A file that cannot be
 * used is renamed beside its old place and the store starts empty; if the rename fails as well,
 * saving stays off until a later load works. Round trips read back through a second Settings on
 * the same path, so the values must have come from disk. The last test kills child processes while
 * they save.
 */
#include "engine/core/Settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/support/FrozenFolder.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using balsa::test::FrozenFolder;
using balsa::test::readFile;
using balsa::test::TempDir;
using balsa::test::writeFile;
using eng::Settings;

// Floats are compared by bit pattern because == calls 0.0 and -0.0 equal and would hide a lost
// sign.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

std::vector<fs::path> corruptCopiesIn(const fs::path& folder) { return balsa::test::corruptCopiesIn(folder, "settings.json"); }

class SettingsTest : public ::testing::Test {
 protected:
  // Only builds the path. No settings file exists until the test writes or saves one.
  fs::path file() const { return tmp_ / "settings.json"; }

  TempDir tmp_;
  eng::log::Capture log_;
};

TEST_F(SettingsTest, MissingFileGivesAnEmptyStore) {
  Settings s(file());
  // No file yet is the normal first start: load succeeds, and the empty store is not dirty.
  EXPECT_TRUE(s.load());
  EXPECT_EQ(s.size(), 0u);
  EXPECT_FALSE(s.dirty());
  EXPECT_EQ(log_.count(eng::log::Level::Error), 0);
}

TEST_F(SettingsTest, ReadsSeeUnsavedWritesAndDirtyTracksChanges) {
  Settings s(file());
  s.setInt("JOYSTICK_MODE", 3);
  s.setFloat("Expo0", 0.25f);
  s.setString("MAP_SELECTED", "Field");
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(s.getInt("JOYSTICK_MODE"), 3);
  EXPECT_EQ(s.getFloat("Expo0"), 0.25f);
  EXPECT_EQ(s.getString("MAP_SELECTED"), "Field");

  // The saves between the steps matter: dirty() would otherwise still be true from earlier writes,
  // and the checks after them would prove nothing.
  ASSERT_TRUE(s.save());
  EXPECT_FALSE(s.dirty());
  s.setInt("JOYSTICK_MODE", 3);
  s.deleteKey("absent");
  EXPECT_FALSE(s.dirty()) << "writing the same value or deleting nothing changes nothing";
  s.deleteKey("Expo0");
  EXPECT_TRUE(s.dirty());
  EXPECT_FALSE(s.hasKey("Expo0"));

  ASSERT_TRUE(s.save());
  s.deleteAll();
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(s.size(), 0u);
  EXPECT_FALSE(s.hasKey("JOYSTICK_MODE"));
}

TEST_F(SettingsTest, AKeyHoldsOneTypeAndWrongGettersReturnTheDefault) {
  Settings s(file());
  s.setInt("k", 5);
  // Getters do not convert: the stored int 5 read as a float gives the default 2.5, not 5.0.
  EXPECT_EQ(s.getFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(s.getString("k", "def"), "def");
  s.setString("k", "text");
  EXPECT_EQ(s.getInt("k", 7), 7);
  EXPECT_EQ(s.getString("k"), "text");
  s.setFloat("k", 1.5f);
  EXPECT_EQ(s.getString("k", "def"), "def");
  EXPECT_EQ(s.getFloat("k"), 1.5f);
  // Setting a key with another type replaces the old value, so three writes to "k" leave one entry
  // and not one per type.
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(s.getInt("missing"), 0);
  EXPECT_EQ(s.getInt("missing", -4), -4);
  EXPECT_EQ(s.getFloat("missing"), 0.0f);
  EXPECT_EQ(s.getString("missing"), "");
}

TEST_F(SettingsTest, SaveAndLoadRoundTripWithUnicodeKeysAndText) {
  const std::string keys[] = {"plain",
                              "",
                              "h\xC3\xB6he",
                              "\xE9\xAB\x98\xE5\xBA\xA6",
                              "avi\xC3\xA3o \xF0\x9F\x9B\xA9",
                              "with \"quotes\" and \\ and \n"};
  // Paired with keys by position, so both arrays need the same length. The text that looks like
  // JSON must come back as plain text, and the one with a NUL needs its explicit length of 10.
  const std::string texts[] = {"",
                               "x",
                               "line1\nline2\ttab",
                               std::string("nul\0inside", 10),
                               "\xE2\x9C\x88 \xD0\xB0\xD0\xB1",
                               "{\"json\": [1, 2]}"};
  {
    Settings s(file());
    int i = 0;
    for (const std::string& key : keys) s.setString(key, texts[i++]);
    s.setInt("INT_MIN", INT_MIN);
    s.setInt("INT_MAX", INT_MAX);
    s.setInt("\xC3\xA9-int", -1);
    ASSERT_TRUE(s.save());
  }
  Settings back(file());
  ASSERT_TRUE(back.load());
  EXPECT_EQ(back.size(), std::size(keys) + 3);
  int i = 0;
  // The first text is empty, so a default of "missing" is needed to tell a stored empty string
  // from a lost key.
  for (const std::string& key : keys) EXPECT_EQ(back.getString(key, "missing"), texts[i++]) << key;
  EXPECT_EQ(back.getInt("INT_MIN"), INT_MIN);
  EXPECT_EQ(back.getInt("INT_MAX"), INT_MAX);
  EXPECT_EQ(back.getInt("\xC3\xA9-int"), -1);
  EXPECT_FALSE(back.dirty());
}

TEST_F(SettingsTest, FileIsPrettyJsonWithThreeTypedSections) {
  Settings s(file());
  s.setInt("i", 1);
  s.setFloat("f", 0.1f);
  s.setString("s", "\xC3\xA9");
  ASSERT_TRUE(s.save());
  const std::string text = readFile(file());
  // 0.1f must appear as 0.1, the shortest decimal that reads back to the same float. Written
  // through a double it would be 0.10000000149011612.
  EXPECT_NE(text.find("\n  \"float\": {\n    \"f\": 0.1\n  }"), std::string::npos) << text;
  EXPECT_NE(text.find("\xC3\xA9"), std::string::npos) << "UTF-8 is written as is";
  auto doc = nlohmann::json::parse(text);
  EXPECT_EQ(doc.size(), 3u);
  EXPECT_EQ(doc["int"]["i"], 1);
  EXPECT_EQ(doc["string"]["s"], "\xC3\xA9");
}

TEST_F(SettingsTest, FloatsRoundTripBitForBit) {
  // These are the edges of the format: the largest and smallest values, the smallest subnormal,
  // both zeros, and 16777216 (2^24), after which the next float is 16777218. The infinities have
  // no JSON number, so the file needs another form for them.
  const float awkward[] = {0.1f,
                           1e-30f,
                           3.4e38f,
                           std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           -0.0f,
                           0.0f,
                           16777216.0f,
                           16777218.0f,
                           1.0f / 3.0f,
                           -123.456f,
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
  std::mt19937 rng(99);
  std::vector<float> values(std::begin(awkward), std::end(awkward));
  while (values.size() < 2000) {
    // Any 32-bit pattern is a float, so this reaches all exponents, subnormals included. NaN is
    // left out because its exact bits are not compared; it is checked with isnan at the end. The
    // fixed seed makes a failure repeatable.
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    if (!std::isnan(f)) values.push_back(f);
  }
  {
    Settings s(file());
    for (std::size_t i = 0; i < values.size(); ++i) s.setFloat("f" + std::to_string(i), values[i]);
    s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(s.save());
  }
  Settings back(file());
  ASSERT_TRUE(back.load());
  // The default of 42 makes a key that got lost fail the comparison, which a default of 0 would
  // hide for the stored 0.0f.
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(bits(back.getFloat("f" + std::to_string(i), 42.0f)), bits(values[i])) << values[i];
  EXPECT_TRUE(std::isnan(back.getFloat("nan")));
}

TEST_F(SettingsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  // One bad entry makes the whole file corrupt; nothing is kept from its good parts. Apart from
  // broken syntax the cases cover an empty file, an unknown section, an int of 3000000000 (above
  // 2147483647), a float of 1e300 (above about 3.4e38), a key present in two sections, and text
  // that is not UTF-8.
  const std::string bad[] = {
      "",
      "not json {",
      "{\"int\": {\"a\": 1}",
      "[1, 2]",
      "{\"int\": 5}",
      "{\"bool\": {}}",
      "{\"int\": {\"a\": 1.5}}",
      "{\"int\": {\"a\": \"1\"}}",
      "{\"int\": {\"a\": 3000000000}}",
      "{\"float\": {\"a\": \"abc\"}}",
      "{\"float\": {\"a\": 1e300}}",
      "{\"float\": {\"a\": null}}",
      "{\"string\": {\"a\": 3}}",
      "{\"int\": {\"a\": 1}, \"string\": {\"a\": \"x\"}}",
      "{\"string\": {\"a\": \"\xFF\xFE\"}}",
  };
  for (const std::string& bytes : bad) {
    SCOPED_TRACE(bytes);
    TempDir dir;
    const fs::path path = dir / "settings.json";
    writeFile(path, bytes);
    Settings s(path);
    // Set before the load to show that a failed load also empties the store and leaves no earlier
    // value in memory.
    s.setInt("stale", 1);
    log_.clear();
    EXPECT_FALSE(s.load());
    EXPECT_EQ(s.size(), 0u);
    EXPECT_FALSE(fs::exists(path));
    auto copies = corruptCopiesIn(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(copies[0]), bytes);
    // settings.json.corrupt-YYYYmmdd-HHMMSS
    EXPECT_EQ(copies[0].filename().string().size(), std::string("settings.json.corrupt-").size() + 15);
    // The log has to name both the old path and the copy, so that the settings can be found again.
    EXPECT_TRUE(log_.contains(eng::log::Level::Error, path.string()));
    EXPECT_TRUE(log_.contains(eng::log::Level::Error, copies[0].string()));
  }
}

// A file the store cannot read at all (too large to be ours, or no file) must not be lost either:
// the first save used to replace it.
TEST_F(SettingsTest, UnreadableFileIsMovedAsideBeforeTheFirstSave) {
  struct Case {
    const char* name;
    void (*make)(const fs::path&);
  };
  const Case cases[] = {
      {"over 64 MB", [](const fs::path& p) {
         writeFile(p, "{}");
         // Grows the file to 67108865 bytes, one more than 64 MiB. It still starts with a valid
         // "{}", so the size is what rules it out.
         fs::resize_file(p, std::uintmax_t{64} * 1024 * 1024 + 1);
       }},
      {"a folder", [](const fs::path& p) {
         fs::create_directory(p);
         writeFile(p / "inside", "kept");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path path = dir / "settings.json";
    c.make(path);
    Settings s(path);
    log_.clear();
    EXPECT_FALSE(s.load());
    // Moving the file aside has freed the path, so saving stays on although load failed.
    EXPECT_TRUE(s.saving());
    const auto copies = corruptCopiesIn(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(log_.contains(eng::log::Level::Error, copies[0].string()));
    s.setInt("x", 1);
    ASSERT_TRUE(s.save());
    Settings back(path);
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.getInt("x"), 1);
    // The copy must be the original itself: the folder with its contents, or the file at its full
    // length.
    if (fs::is_directory(copies[0]))
      EXPECT_EQ(readFile(copies[0] / "inside"), "kept");
    else
      EXPECT_EQ(fs::file_size(copies[0]), std::uintmax_t{64} * 1024 * 1024 + 1);
  }
}

// When the bad file cannot be renamed, the store runs on defaults and never writes over it, even once
// writing has become possible again.
TEST_F(SettingsTest, FileThatCannotBeMovedAsideIsNeverOverwritten) {
  // One is not JSON at all, the other is valid JSON with a value out of range, so both ways of
  // failing meet the failed rename.
  const std::string contents[] = {"not json {", "{\"float\": {\"Expo0\": 1e300}}"};
  for (const std::string& bytes : contents) {
    SCOPED_TRACE(bytes);
    TempDir dir;
    const fs::path path = dir / "settings.json";
    writeFile(path, bytes);
    Settings s(path);
    {
      FrozenFolder frozen(dir.path());
      // Whether a folder can be made to refuse renames depends on where the test runs, so this
      // skips instead of failing.
      if (!frozen.frozen()) GTEST_SKIP() << "cannot make a folder refuse renames here";
      log_.clear();
      EXPECT_FALSE(s.load());
      EXPECT_TRUE(log_.contains(eng::log::Level::Error, "without saving"));
    }
    // These checks run after frozen has gone out of scope, so it is the store's own guard that
    // stops the save and not the folder. The store stays dirty because x has not reached the disk.
    EXPECT_FALSE(s.saving());
    s.setInt("x", 1);
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_TRUE(corruptCopiesIn(dir.path()).empty());
    // A later load that works lifts the guard.
    writeFile(path, "{}");
    ASSERT_TRUE(s.load());
    EXPECT_TRUE(s.saving());
  }
}

TEST_F(SettingsTest, EachCorruptFileGetsItsOwnName) {
  for (int i = 0; i < 3; ++i) {
    // The rounds run so fast that they can fall into the same second, so the time stamp alone
    // could not keep the names apart. The contents are sorted below to make the check independent
    // of the order in which the copies are listed.
    writeFile(file(), "garbage " + std::to_string(i));
    Settings s(file());
    EXPECT_FALSE(s.load());
  }
  auto copies = corruptCopiesIn(tmp_.path());
  ASSERT_EQ(copies.size(), 3u);
  std::vector<std::string> contents;
  for (const fs::path& p : copies) contents.push_back(readFile(p));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"garbage 0", "garbage 1", "garbage 2"}));
}

TEST_F(SettingsTest, AcceptsMissingSectionsAndWholeNumbersAsFloats) {
  // Only the float section is present. 2 is a JSON integer and must still load as a float, and the
  // non-finite values are spelled as strings because JSON has no numbers for them.
  writeFile(file(), "{\"float\": {\"f\": 2, \"g\": -0.5, \"n\": \"NaN\", \"i\": \"-Infinity\"}}");
  Settings s(file());
  ASSERT_TRUE(s.load());
  EXPECT_EQ(s.getFloat("f"), 2.0f);
  EXPECT_EQ(s.getFloat("g"), -0.5f);
  EXPECT_TRUE(std::isnan(s.getFloat("n")));
  EXPECT_EQ(s.getFloat("i"), -std::numeric_limits<float>::infinity());
  // Loading "{}" into the same store leaves it empty, so load replaces the old values and does not
  // merge with them.
  writeFile(file(), "{}");
  EXPECT_TRUE(s.load());
  EXPECT_EQ(s.size(), 0u);
  EXPECT_TRUE(corruptCopiesIn(tmp_.path()).empty());
}

TEST_F(SettingsTest, FiniteFloatReadsNonFiniteValuesAsTheDefault) {
  writeFile(file(), "{\"float\": {\"nan\": \"NaN\", \"inf\": \"Infinity\", \"minf\": \"-Infinity\", "
                    "\"ok\": 0.25}, \"int\": {\"whole\": 3}}");
  Settings s(file());
  ASSERT_TRUE(s.load());
  struct Case {
    const char* key;
    float expected;
    bool warned;
  };
  // Only a stored float that is not finite gives a Warning. An absent key and the int under
  // "whole" also yield the default 0.5, but silently.
  const Case cases[] = {{"nan", 0.5f, true}, {"inf", 0.5f, true}, {"minf", 0.5f, true},
                        {"ok", 0.25f, false}, {"absent", 0.5f, false}, {"whole", 0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    log_.clear();
    EXPECT_EQ(s.getFiniteFloat(c.key, 0.5f), c.expected);
    EXPECT_EQ(log_.contains(eng::log::Level::Warning, c.key), c.warned);
  }
}

TEST_F(SettingsTest, SaveCreatesTheParentFolder) {
  Settings s(tmp_ / "a" / "b" / "settings.json");
  s.setInt("x", 1);
  ASSERT_TRUE(s.save());
  Settings back(tmp_ / "a" / "b" / "settings.json");
  ASSERT_TRUE(back.load());
  EXPECT_EQ(back.getInt("x"), 1);
}

TEST_F(SettingsTest, FailedSaveKeepsTheStoreDirty) {
  // A plain file takes the place of the parent folder, so the folder cannot be created and the
  // save must fail. The value stays in memory, ready for another try.
  writeFile(tmp_ / "blocker", "x");
  Settings s(tmp_ / "blocker" / "settings.json");
  s.setInt("x", 1);
  EXPECT_FALSE(s.save());
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(s.getInt("x"), 1);
  EXPECT_GE(log_.count(eng::log::Level::Error), 1);
}

// Two large stores with the same keys and different values (and one key set differing), so any mix
// of old and new bytes would not equal either.
void fillVersion(Settings& s, int version) {
  constexpr int kKeys = 2000;
  for (int i = 0; i < kKeys; ++i) {
    // Version 0 uses KEY_0 to KEY_1999 and version 1 uses KEY_7 to KEY_2006. As 7 is not a
    // multiple of 3, a shared key also changes type: KEY_7 is a float in version 0 (7 % 3 = 1) and
    // an int in version 1 (i = 0).
    const std::string key = "KEY_" + std::to_string(i + version * 7);
    switch (i % 3) {
      case 0: s.setInt(key, i * 31 + version); break;
      case 1: s.setFloat(key, static_cast<float>(i) * (version ? 0.37f : 1.91f)); break;
      default:
        s.setString(key, std::string(static_cast<std::size_t>(10 + i % 40), version ? 'b' : 'a'));
        break;
    }
  }
}

TEST_F(SettingsTest, SaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  constexpr int kRounds = 50;
  Settings a(file());
  Settings b(file());
  fillVersion(a, 0);
  fillVersion(b, 1);
  // b is saved first so that the timed save of a replaces an existing file, as the saves in the
  // child do.
  ASSERT_TRUE(b.save());
  const std::string bytesB = readFile(file());
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(a.save());
  const auto saveTime = std::chrono::steady_clock::now() - started;
  const std::string bytesA = readFile(file());
  ASSERT_NE(bytesA, bytesB);

  // Kill moments spread over a few saves so they land in every phase: writing, syncing, renaming.
  const auto window =
      std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 4) + std::chrono::microseconds(200);
  std::mt19937 rng(2024);
  // The window follows the measured time, so it suits slow and fast disks: a save of 500
  // microseconds gives 4 * 500 + 200 = 2200. The fixed part keeps it from shrinking to almost
  // nothing.
  std::uniform_int_distribution<long long> delay(0, window.count());
  int sawA = 0, sawB = 0;
  for (int round = 0; round < kRounds; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop by itself, so it cannot go on to run the rest of the test
      // or gtest's teardown. Only the signal ends it.
      for (;;) {
        b.save();
        a.save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    // The file may be read only after the child is gone, since until then it could still replace
    // it. Waiting also reaps the child, so no zombies pile up over the rounds.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string now = readFile(file());
    const bool isA = now == bytesA;
    const bool isB = now == bytesB;
    ASSERT_TRUE(isA || isB) << "round " << round << ": torn file of " << now.size() << " bytes";
    sawA += isA;
    sawB += isB;
    Settings loaded(file());
    log_.clear();
    // Whole bytes are not enough: the file must also load without an Error, even if the killed
    // save left a temporary beside it.
    ASSERT_TRUE(loaded.load()) << "round " << round;
    EXPECT_EQ(loaded.size(), isA ? a.size() : b.size());
    EXPECT_EQ(log_.count(eng::log::Level::Error), 0);
  }
  EXPECT_TRUE(corruptCopiesIn(tmp_.path()).empty());
  // The split between the two versions is recorded and not asserted, because it depends on timing
  // and differs from run to run.
  RecordProperty("rounds_left_a", sawA);
  RecordProperty("rounds_left_b", sawB);
}

}  // namespace
