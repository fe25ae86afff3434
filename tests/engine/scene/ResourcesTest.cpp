// Typed assets built on first load, and preparable ones built ahead on a worker thread: the load
// takes the worker's result (the factory runs once), whatever the order of prepare and load.

#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace {

struct Clip {
  std::thread::id builtOn;
};

class ResourcesTest : public ::testing::Test {
 protected:
  // A factory that counts its runs and notes the thread it ran on.
  std::function<std::shared_ptr<Clip>()> counted() {
    return [this] {
      ++builds;
      return std::make_shared<Clip>(Clip{std::this_thread::get_id()});
    };
  }

  eng::Resources resources;
  std::atomic<int> builds{0};
};

TEST_F(ResourcesTest, APreparedAssetIsBuiltOnAWorkerOnceAndLoadTakesIt) {
  resources.addPreparable<Clip>("Music/A", counted());
  EXPECT_TRUE(resources.prepare<Clip>("Music/A"));
  EXPECT_TRUE(resources.prepare<Clip>("Music/A")) << "a second prepare starts no second build";
  const std::shared_ptr<Clip> first = resources.load<Clip>("Music/A");
  ASSERT_TRUE(first);
  EXPECT_NE(first->builtOn, std::this_thread::get_id());
  EXPECT_EQ(resources.load<Clip>("Music/A"), first);
  EXPECT_TRUE(resources.prepare<Clip>("Music/A")) << "built already: nothing to do";
  EXPECT_EQ(builds, 1);
}

TEST_F(ResourcesTest, OnlyPreparableAssetsArePreparedAndTheRestBuildOnFirstLoad) {
  resources.add<Clip>("Plain", counted());
  resources.addPreparable<Clip>("Unprepared", counted());
  for (const char* name : {"Plain", "Missing"}) EXPECT_FALSE(resources.prepare<Clip>(name)) << name;
  EXPECT_FALSE(resources.prepare<int>("Unprepared")) << "another type";
  EXPECT_EQ(builds, 0);
  for (const char* name : {"Plain", "Unprepared"}) {
    const std::shared_ptr<Clip> clip = resources.load<Clip>(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->builtOn, std::this_thread::get_id()) << name;
  }
  EXPECT_EQ(builds, 2);
}

TEST_F(ResourcesTest, ClearingOrReplacingWaitsForABuildStillRunning) {
  std::atomic<bool> release{false};
  resources.addPreparable<Clip>("Slow", std::function<std::shared_ptr<Clip>()>([&] {
    while (!release) std::this_thread::yield();
    ++builds;
    return std::make_shared<Clip>();
  }));
  ASSERT_TRUE(resources.prepare<Clip>("Slow"));
  std::thread releaser([&] { release = true; });
  resources.clearCache();
  releaser.join();
  EXPECT_EQ(builds, 1) << "the cleared build had finished";
  EXPECT_TRUE(resources.load<Clip>("Slow")) << "built again after the clear";
  EXPECT_EQ(builds, 2);
}

}  // namespace
