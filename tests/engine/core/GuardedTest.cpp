// The engine's one guard: whatever the guarded code throws ends there as one error line of one form,
// and the description is only built when something was thrown.

#include "engine/core/Guarded.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace {

TEST(GuardedTest, AThrowIsLoggedInOneFormAndGoesNoFurther) {
  struct Case {
    const char* what;
    std::function<void()> body;
    const char* line;  // "" when nothing is logged
  };
  const Case cases[] = {
      {"returns", [] {}, ""},
      {"standard exception", [] { throw std::runtime_error("boom"); }, "Exception in Thing.update on 'A': boom"},
      {"logic error", [] { throw std::out_of_range("index 7"); }, "Exception in Thing.update on 'A': index 7"},
      {"not a std::exception", [] { throw 42; }, "Exception in Thing.update on 'A'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::Capture log;
    const bool returned = eng::guarded("Thing.update on 'A'", c.body);
    EXPECT_EQ(returned, std::string(c.line).empty());
    const auto lines = log.lines();
    if (std::string(c.line).empty()) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().level, eng::log::Level::Error);
    EXPECT_EQ(lines.front().text, c.line);
  }
}

TEST(GuardedTest, TheDescriptionIsBuiltOnlyForAThrow) {
  int built = 0;
  auto describe = [&] {
    ++built;
    return std::string("invoke \"Tick\" of B");
  };
  eng::log::Capture log;
  EXPECT_TRUE(eng::guarded(describe, [] {}));
  EXPECT_EQ(built, 0);
  EXPECT_FALSE(eng::guarded(describe, [] { throw std::runtime_error("late"); }));
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "Exception in invoke \"Tick\" of B: late"));
}

}  // namespace
