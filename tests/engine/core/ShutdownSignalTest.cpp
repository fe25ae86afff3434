/*
 * Raises real signals in the test process and reads the shutdown flag they set. The fixture saves
 * the SIGINT and SIGTERM dispositions, and each test then installs the handlers itself before it
 * raises anything. Where a signal must kill the process, the steps run in a death-test child, so
 * the test runner survives.
 */
#include "engine/core/ShutdownSignal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Puts the test process's own signal dispositions back after each test.
class ShutdownSignalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a null new action, sigaction only reads the current disposition, so this must run
    // before a test installs handlers.
    sigaction(SIGINT, nullptr, &oldInt_);
    sigaction(SIGTERM, nullptr, &oldTerm_);
    eng::clearShutdownRequest();
  }
  void TearDown() override {
    eng::clearShutdownRequest();
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }

  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

TEST_F(ShutdownSignalTest, EitherSignalSetsTheRequest) {
  for (int sig : {SIGTERM, SIGINT}) {
    eng::installShutdownSignalHandlers();
    EXPECT_FALSE(eng::shutdownRequested());
    ASSERT_EQ(raise(sig), 0);
    EXPECT_TRUE(eng::shutdownRequested()) << sig;
    eng::clearShutdownRequest();
    EXPECT_FALSE(eng::shutdownRequested());
  }
}

TEST_F(ShutdownSignalTest, ASignalAfterTheRequestWasClearedOnlyRequestsAgain) {
  eng::installShutdownSignalHandlers();
  raise(SIGTERM);
  eng::clearShutdownRequest();
  raise(SIGTERM);
  EXPECT_TRUE(eng::shutdownRequested());
}

using ShutdownSignalDeathTest = ShutdownSignalTest;

TEST_F(ShutdownSignalDeathTest, SecondSignalWhilePendingTerminates) {
  // The child exits with 3 if the first SIGINT sets no request and with 0 if it outlives the
  // second, and neither passes as killed by SIGINT.
  EXPECT_EXIT(
      {
        eng::installShutdownSignalHandlers();
        raise(SIGINT);
        if (!eng::shutdownRequested()) _exit(3);
        raise(SIGINT);
        _exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "");
  // The second signal need not match the first: SIGTERM kills while a SIGINT request is pending.
  EXPECT_EXIT(
      {
        eng::installShutdownSignalHandlers();
        raise(SIGINT);
        raise(SIGTERM);
        _exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
