/*
 * Checks the engine's clock and what hangs on it: fixed steps, scaled and real time, routines and
 * delayed invokes. The tests feed frame lengths by hand, so results do not depend on the speed of
 * the machine. Waiter supplies coroutines that log when they resume, which shows in what frame and
 * in what order the waits end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"

using eng::Engine;
using eng::GameObject;

namespace {

struct Counter : eng::Behaviour {
  int fixedSteps = 0;
  float lastFixedDelta = 0;
  void fixedUpdate() override {
    ++fixedSteps;
    // During a fixed update deltaTime gives the fixed step and not the length of the frame.
    lastFixedDelta = eng::Time::deltaTime();
  }
};

struct FixedCase {
  double frameLength;
  int frames;
  int expectedSteps;
};

// GoogleTest finds this overload by argument lookup and uses it to describe a failing case.
void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.frames << " frames of " << c.frameLength << " s";
}

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, StepsPerFrame) {
  Engine engine;
  auto& c = GameObject::create("C").addComponent<Counter>();
  // A frame of zero length adds no time, so the step count depends on the case's frames alone.
  engine.frame(0);  // start
  engine.runFrames(GetParam().frames, GetParam().frameLength);
  EXPECT_EQ(c.fixedSteps, GetParam().expectedSteps);
  if (c.fixedSteps > 0) {
    EXPECT_FLOAT_EQ(c.lastFixedDelta, 0.02f);
  }
}

// Time left over is carried to the next frame: 0.05 s frames hold 2.5 steps, and 20 of them give
// 50. The cap applies per frame: one long frame gives 0.333 / 0.02 = 16 whole steps, two give
// 0.667 / 0.02 = 33, not 32, thanks to the carried remainder.
INSTANTIATE_TEST_SUITE_P(Table, FixedStepTest,
                         ::testing::Values(FixedCase{0.02, 50, 50},         // one step per frame
                                           FixedCase{1.0 / 60.0, 60, 50},   // 1 s at 60 Hz
                                           FixedCase{1.0 / 144.0, 144, 50},  // 1 s at 144 Hz
                                           FixedCase{0.05, 20, 50},          // two or three per frame
                                           FixedCase{1.0, 1, 16},            // capped at 0.333 s
                                           FixedCase{5.0, 2, 33}));          // capped on every frame

TEST(TimeTest, NoFixedStepAtTimeScaleZero) {
  Engine engine;
  auto& c = GameObject::create("C").addComponent<Counter>();
  eng::Time::setTimeScale(0);
  engine.runFrames(30, 0.02);
  EXPECT_EQ(c.fixedSteps, 0);
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.0f);
  // Unscaled time still advances, 30 * 0.02 = 0.6 s, while scaled time stands still.
  EXPECT_NEAR(eng::Time::unscaledTime(), 0.6, 1e-5);
  EXPECT_NEAR(eng::Time::time(), 0.0, 1e-9);
}

TEST(TimeTest, DeltaTimeCappedAndScaled) {
  Engine engine;
  eng::Time::setTimeScale(0.5f);
  engine.frame(2.0);
  // The 2 s frame is first capped to a third of a second, then halved by the scale, about 0.167.
  // The unscaled values keep the full 2 s.
  EXPECT_NEAR(eng::Time::deltaTime(), 0.3333333f * 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 2.0f);
  EXPECT_FLOAT_EQ(eng::Time::realtimeSinceStartup(), 2.0f);
}

// ---- routines and invokes ----

struct Waiter : eng::Behaviour {
  // Must be set before a routine is started, because frames() writes through it ahead of its first
  // wait.
  std::vector<std::string>* log = nullptr;
  eng::Routine scaled() {
    co_await eng::seconds(0.5f);
    log->push_back("scaled");
  }
  eng::Routine realtime() {
    co_await eng::secondsRealtime(0.5f);
    log->push_back("realtime");
  }
  eng::Routine frames() {
    log->push_back("frame0");
    co_await eng::nextFrame();
    log->push_back("frame1");
    co_await eng::endOfFrame();
    log->push_back("end1");
  }
  eng::Routine child() {
    co_await eng::nextFrame();
    log->push_back("child");
  }
  eng::Routine parent() {
    // Waits for the nested routine to end; the parent then resumes in the following frame, not in
    // the one where the child finished.
    co_await child();
    log->push_back("parent");
  }
};

struct RoutineCase {
  const char* name;
  float timeScale;
  std::vector<std::string> afterOneSecond;
};

class RoutineTimeScaleTest : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(RoutineTimeScaleTest, WaitsAndInvokes) {
  std::vector<std::string> log;
  Engine engine;
  auto& w = GameObject::create("W").addComponent<Waiter>();
  w.log = &log;
  eng::Time::setTimeScale(GetParam().timeScale);
  w.startCoroutine(w.scaled());
  w.startCoroutine(w.realtime());
  w.invoke("Once", 0.25f, [&] { log.push_back("invoke"); });
  // Ticks are counted and logged as one line at the end, so they do not mix with the order of the
  // other entries.
  int repeats = 0;
  // First due at 0.1 s and then every 0.2 s: 0.1, 0.3, 0.5, 0.7 and 0.9 make five calls in one
  // second.
  w.invokeRepeating("Tick", 0.1f, 0.2f, [&] { ++repeats; });
  engine.runFrames(60, 1.0 / 60.0);
  // Skipped at zero, so at time scale 0 the expected log holds just the real-time wait.
  if (repeats > 0) log.push_back("repeats=" + std::to_string(repeats));
  EXPECT_EQ(log, GetParam().afterOneSecond);
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineTimeScaleTest,
                         ::testing::Values(RoutineCase{"Scale1", 1, {"invoke", "scaled", "realtime", "repeats=5"}},
                                           RoutineCase{"Scale0", 0, {"realtime"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoutineTest, FramesEndOfFrameAndChildren) {
  std::vector<std::string> log;
  Engine engine;
  auto& w = GameObject::create("W").addComponent<Waiter>();
  w.log = &log;
  w.startCoroutine(w.frames());
  w.startCoroutine(w.parent());
  EXPECT_EQ(log, (std::vector<std::string>{"frame0"}));  // ran synchronously up to the first wait
  engine.frame(1.0 / 60.0);
  // Within the first frame both nextFrame waits resume in the order the routines were started, and
  // the endOfFrame wait comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"frame0", "frame1", "child", "end1"}));
  engine.frame(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"frame0", "frame1", "child", "end1", "parent"}));
}

TEST(RoutineTest, StopOnDeactivationNotOnDisable) {
  std::vector<std::string> log;
  Engine engine;
  GameObject& go = GameObject::create("W");
  auto& w = go.addComponent<Waiter>();
  w.log = &log;
  w.startCoroutine(w.scaled());
  w.setEnabled(false);
  // 40 frames are about 0.67 s, enough for the 0.5 s wait. Disabling the behaviour does not stop
  // its routine.
  engine.runFrames(40, 1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"scaled"}));
  w.setEnabled(true);
  w.startCoroutine(w.scaled());
  go.setActive(false);
  engine.runFrames(40, 1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"scaled"}));
  // Deactivation has removed the routine and not merely paused it.
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST(RoutineTest, InvokeStillDueWhileInactiveAndCancelledOnDestroy) {
  Engine engine;
  int calls = 0;
  GameObject& go = GameObject::create("W");
  auto& w = go.addComponent<Waiter>();
  w.invoke("A", 0.1f, [&] { ++calls; });
  go.setActive(false);
  // 10 frames are about 0.17 s, past the 0.1 s delay, so the call comes through although the
  // object is inactive.
  engine.runFrames(10, 1.0 / 60.0);
  EXPECT_EQ(calls, 1);
  w.invoke("B", 0.1f, [&] { ++calls; });
  EXPECT_TRUE(w.isInvoking("B"));
  eng::destroy(&go);
  engine.runFrames(10, 1.0 / 60.0);
  EXPECT_EQ(calls, 1);
  // Destruction drops the pending call instead of letting it come due and run without effect.
  EXPECT_EQ(engine.invokes().pendingCount(), 0u);
}

TEST(RoutineTest, ExceptionEndsRoutineAndIsLogged) {
  struct Bad : eng::Behaviour {
    eng::Routine run() {
      co_await eng::nextFrame();
      throw std::runtime_error("bad wait");
    }
  };
  Engine engine;
  eng::log::Capture capture;
  auto& b = GameObject::create("Obj").addComponent<Bad>();
  b.startCoroutine(b.run());
  engine.runFrames(3, 1.0 / 60.0);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "Bad on 'Obj': bad wait"));
  // A routine that throws is removed and does not remain in the running list.
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST(RoutineTest, RoutineMayStopItself) {
  struct Self : eng::Behaviour {
    int after = 0;
    eng::Routine run() {
      co_await eng::nextFrame();
      stopAllCoroutines();
      ++after;  // the frame stays valid until it next suspends
      co_await eng::nextFrame();
      ++after;
    }
  };
  Engine engine;
  auto& s = GameObject::create("S").addComponent<Self>();
  s.startCoroutine(s.run());
  engine.runFrames(4, 1.0 / 60.0);
  // The first increment still runs after the stop, but the wait behind it is never resumed, so the
  // second one is not reached even with frames to spare.
  EXPECT_EQ(s.after, 1);
}

}  // namespace
