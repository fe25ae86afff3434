/*
 * Checks how log lines become one text: seconds are formatted as a time of day, and HandleLog
 * appends stamped entries that logMessage returns together. The last test calls HandleLog from
 * several threads at once and reads the text after they have joined.
 */
#include "game/services/VXToolsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Engine.h"

namespace {

TEST(VXToolsTestTimeStampTest, ShowsHoursMinutesAndSecondsOfTheDay) {
  struct Case {
    double seconds;
    const char* stamp;
  };
  // Fractions are cut, not rounded (59.99 gives 59s). 86465 s passes a full day of 86400 and
  // leaves 65 s, or 01m 05s, while a negative time stops at zero instead of wrapping back to 23h.
  const Case cases[] = {
      {0, "[00h 00m 00s]"},          {59.99, "[00h 00m 59s]"},       {3661.5, "[01h 01m 01s]"},
      {86399, "[23h 59m 59s]"},      {86400 + 65, "[00h 01m 05s]"},  {-1, "[00h 00m 00s]"},
  };
  for (const Case& c : cases) EXPECT_EQ(VXToolsTest::timeStamp(c.seconds), c.stamp) << c.seconds;
}

TEST(VXToolsTestLogTest, AnEntryIsTheStampTheTypeTheMessageAndTheTrace) {
  eng::Engine engine;
  VXToolsTest& test = eng::GameObject::create("Tools").addComponent<VXToolsTest>();
  test.HandleLog("first", "at frame 3", eng::log::Level::Warning);
  test.HandleLog("second", "", eng::log::Level::Error);
  // An empty trace still takes its line, so the second entry ends in three newlines.
  EXPECT_EQ(test.logMessage(),
            "[00h 00m 00s] warning\nfirst\nat frame 3\n\n"
            "[00h 00m 00s] error\nsecond\n\n\n");
}

TEST(VXToolsTestLogTest, LinesFromManyThreadsAreNeitherLostNorInterleaved) {
  eng::Engine engine;
  VXToolsTest& test = eng::GameObject::create("Tools").addComponent<VXToolsTest>();
  constexpr int kThreads = 4;
  constexpr int kLines = 250;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&test, t] {
      for (int i = 0; i < kLines; ++i) {
        const std::string tag = std::to_string(t) + ":" + std::to_string(i);
        test.HandleLog("line " + tag, "trace " + tag, eng::log::Level::Info);
      }
    });
  for (auto& thread : threads) thread.join();
  const std::string text = test.logMessage();
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kLines; ++i) {
      const std::string tag = std::to_string(t) + ":" + std::to_string(i);
      // The newline after the tag keeps 1:2 from matching inside 1:20.
      const std::string entry = "] info\nline " + tag + "\ntrace " + tag + "\n\n";
      EXPECT_NE(text.find(entry), std::string::npos) << tag;
    }
  // No tag is shorter than 0:0, so the 1000 entries together must be at least 1000 times this
  // length.
  const std::string oneEntry = "[00h 00m 00s] info\nline 0:0\ntrace 0:0\n\n";
  EXPECT_GE(text.size(), static_cast<std::size_t>(kThreads * kLines) * oneEntry.size());
}

}  // namespace
