// A refused value is an error line in every build; a debug build also stops there unless a test said
// it feeds bad values on purpose.

#include "engine/core/Refusal.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(RefusalTest, ARefusalIsLoggedAndADebugBuildStopsUnlessItWasExpected) {
  {
    eng::ExpectRefusals expected;
    eng::log::Capture log;
    eng::refuse("Thing.setSize(NaN)", "not a finite number");
    EXPECT_TRUE(log.contains(eng::log::Level::Error, "Thing.setSize(NaN) refused: not a finite number"));
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEBUG_DEATH(eng::refuse("Thing.setSize(NaN)", "not a finite number"),
                     "Thing.setSize\\(NaN\\) refused: not a finite number");
}

}  // namespace
