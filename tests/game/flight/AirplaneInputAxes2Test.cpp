/*
 * Checks that reading an axis with no set-up yields 0 and a warning naming it, while asking
 * whether a configured axis exists logs nothing.
 */
#include "game/flight/AirplaneInputAxes2.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;

class InputAxes2Test : public FlightTest {
 protected:
  Ventrix::AirplaneInputAxes2& module = eng::GameObject::create("Aircraft").addComponent<Ventrix::AirplaneInputAxes2>();
};

TEST_F(InputAxes2Test, AnAxisThatIsNotSetUpIsLoggedAndReadsZero) {
  eng::log::Capture log;
  EXPECT_EQ(module.EvaluateAxes(module.brakeAxes), 0);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "Airplane Controller:"));
  EXPECT_TRUE(log.contains("Airplane Wheel Brake"));
  // The earlier warning must be cleared, or the empty check below would fail because of it.
  log.clear();
  EXPECT_TRUE(module.AxesExists(module.rollAxes));
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
