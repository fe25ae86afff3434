// Work handed to a worker thread: it runs off the main thread, and its task finishes on the main
// thread in a later frame, where a routine waiting for it resumes.

#include "game/services/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

class Waiter : public eng::Behaviour {
 public:
  std::shared_ptr<BackgroundTask<int>> task;
  bool resumed = false;
  std::thread::id resumedOn;
  void start() override { startCoroutine(wait()); }
  eng::Routine wait() {
    co_await task;
    resumed = true;
    resumedOn = std::this_thread::get_id();
  }
};

TEST(BackgroundWorkTest, RunsOffTheMainThreadAndFinishesOnItInALaterFrame) {
  eng::Engine engine{eng::EngineConfig{}};
  std::atomic<bool> release{false};
  auto task = BackgroundWork::current().run<int>([&] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 42;
  });
  Waiter& waiter = eng::GameObject::create("Waiter").addComponent<Waiter>();
  waiter.task = task;
  engine.runFrames(3, 0.02);
  EXPECT_FALSE(task->isDone()) << "the frames ran while the work was still busy";
  EXPECT_FALSE(waiter.resumed);
  release = true;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!waiter.resumed && std::chrono::steady_clock::now() < giveUp) engine.frame(0.02);
  ASSERT_TRUE(waiter.resumed);
  EXPECT_EQ(task->result(), 42);
  EXPECT_NE(task->workerThread(), std::this_thread::get_id());
  EXPECT_EQ(waiter.resumedOn, std::this_thread::get_id());
}

TEST(BackgroundWorkTest, AThrowingWorkFinishesWithItsErrorAndShutdownWaitsForTheRest) {
  std::shared_ptr<BackgroundTask<int>> failing;
  std::shared_ptr<BackgroundTask<int>> slow;
  {
    eng::Engine engine{eng::EngineConfig{}};
    failing = BackgroundWork::current().run<int>([]() -> int { throw std::runtime_error("no picture"); });
    slow = BackgroundWork::current().run<int>([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return 7;
    });
  }
  ASSERT_TRUE(failing->isDone());
  EXPECT_EQ(failing->error(), "no picture");
  EXPECT_EQ(failing->result(), 0);
  ASSERT_TRUE(slow->isDone());
  EXPECT_EQ(slow->result(), 7);
}

}  // namespace
