/*
 * Checks a component that gathers log lines into one stamped text and also listens to the menu's
 * Play event. The log tests call HandleLog directly and compare logMessage(), covering the entry
 * format, calls from several threads and the size cap. Each test that needs the component creates
 * an engine first, since the component lives on a game object of that engine.
 */
#include "game/services/VXToolsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/menu/VXMenuButtonPlay.h"

namespace {

TEST(VXToolsTestTimeStampTest, ShowsHoursMinutesAndSecondsOfTheDay) {
  struct Case {
    double seconds;
    const char* stamp;
  };
  // Fractions are cut, not rounded: 59.99 gives 59 s. A full day wraps, so 86465 s leaves 65 s and
  // reads 00h 01m 05s. Negative time is held at zero and does not wrap to the end of the day.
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
  // An empty trace still takes its line, so the second entry ends in three line breaks where the
  // first ends in two. The stamps are zero because no frame has run.
  EXPECT_EQ(test.logMessage(),
            "[00h 00m 00s] warning\nfirst\nat frame 3\n\n"
            "[00h 00m 00s] error\nsecond\n\n\n");
}

TEST(VXToolsTestLogTest, LinesFromManyThreadsAreNeitherLostNorInterleaved) {
  eng::Engine engine;
  VXToolsTest& test = eng::GameObject::create("Tools").addComponent<VXToolsTest>();
  constexpr int kThreads = 4;
  // Four threads give 1000 entries of 39 to 43 bytes, at most 43,000 in all. That must stay below
  // kMaxLogBytes, or entries dropped by the cap would count as lost.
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
      // Starts after the time so that the stamp does not matter, and includes the line breaks so
      // that tag 0:1 cannot match inside 0:10.
      const std::string entry = "] info\nline " + tag + "\ntrace " + tag + "\n\n";
      EXPECT_NE(text.find(entry), std::string::npos) << tag;
    }
  const std::string oneEntry = "[00h 00m 00s] info\nline 0:0\ntrace 0:0\n\n";
  // The entry for 0:0 is among the shortest, so 1000 times its size is a lower bound for the whole
  // text.
  EXPECT_GE(text.size(), static_cast<std::size_t>(kThreads * kLines) * oneEntry.size());
}

TEST(VXToolsTestLogTest, KeepsTheNewestEntriesWithinItsCapDroppingTheOldestWhole) {
  eng::Engine engine;
  VXToolsTest& test = eng::GameObject::create("Tools").addComponent<VXToolsTest>();
  const std::string filler(200, 'x');
  // The filler alone comes to about three times the cap, so the oldest entries have to go.
  const int entries = static_cast<int>(VXToolsTest::kMaxLogBytes / filler.size()) * 3;
  for (int i = 0; i < entries; ++i) test.HandleLog("entry " + std::to_string(i) + " " + filler, "", eng::log::Level::Info);
  const std::string text = test.logMessage();
  EXPECT_LE(text.size(), VXToolsTest::kMaxLogBytes);
  // Guards against a cap that is kept by throwing away nearly everything.
  EXPECT_GT(text.size(), VXToolsTest::kMaxLogBytes / 2);
  EXPECT_NE(text.find("entry " + std::to_string(entries - 1) + " "), std::string::npos) << "the newest stays";
  EXPECT_EQ(text.find("entry 0 "), std::string::npos) << "the oldest went";
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with a complete entry header.
  EXPECT_EQ(text.rfind("[00h 00m 00s] info\n", 0), 0u) << "entries are dropped whole";
}

// The Play event is static: a handler left behind after the toolkit went first would call into a
// destroyed component.
TEST(VXToolsTestPlayTest, ItsPlayHandlerGoesWithItEvenWithoutAToolkit) {
  // The static event outlives each engine, so handlers left by other tests are removed before
  // counting.
  VXMenuButtonPlay::OnPlayPressed.removeAll();
  {
    eng::Engine engine;
    eng::log::Capture quiet;
    eng::GameObject& object = eng::GameObject::create("Tools");
    object.addComponent<VXToolsTest>();
    // The handler is subscribed once a frame has run, not when the component is added.
    engine.runFrames(1, 0.02);
    ASSERT_EQ(VXMenuButtonPlay::OnPlayPressed.listenerCount(), 1u);
    eng::destroy(&object);
    // The destruction takes effect in the course of a frame, so the count is read only after one
    // more.
    engine.runFrames(1, 0.02);
    EXPECT_EQ(VXMenuButtonPlay::OnPlayPressed.listenerCount(), 0u);
  }
  VXMenuButtonPlay::OnPlayPressed.removeAll();
}

}  // namespace
