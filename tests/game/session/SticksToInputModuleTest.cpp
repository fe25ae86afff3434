// The on-screen sticks feed the transmitter-style input module through the shared statics, as the
// aircraft does every frame: in every mode the throttle lands on the stick that holds its position.

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/flight/AirplaneInputAxes.h"
#include "tests/game/session/SticksFixture.h"

namespace {

using eng::Vector2;

struct ModeCase {
  int mode;
  bool throttleOnLeft;
  bool throttleStickSideIsRoll;  // else yaw
};

class SticksToInputModuleTest : public balsa::test::SticksFixture, public testing::WithParamInterface<ModeCase> {
 protected:
  // A frame with the pointer change, then the aircraft's sampling of the sticks.
  void step() {
    const Vector2 l = VX_STATICS::INPUT_MOBILE_LEFT;
    const Vector2 r = VX_STATICS::INPUT_MOBILE_RIGHT;
    axes->SetInput(l.y, l.x, r.y, r.x, 1);
  }
  void touch(eng::PointerAction action, int id, Vector2 p) {
    pointer(id, action, p);
    step();
  }
  Ventrix::AirplaneInputAxes* axes = nullptr;
};

TEST_P(SticksToInputModuleTest, TheThrottleHoldsOnItsStickAndTheOtherAxesReturn) {
  const ModeCase& c = GetParam();
  engine.settings().setInt("JOYSTICK_MODE", c.mode);
  VX_STATICS::exponentialPitch = 0.2f;
  VX_STATICS::exponentialRoll = VX_STATICS::exponentialYaw = 0.7f;
  makeCanvas();
  makePair();
  axes = &eng::GameObject::create("Aircraft").addComponent<Ventrix::AirplaneInputAxes>();
  for (int i = 0; i < 40; ++i) {  // past the module's start delay
    frame();
    step();
  }
  EXPECT_NEAR(axes->Throttle(), 0, 1e-4f);

  const Stick& throttle = c.throttleOnLeft ? left : right;
  const Stick& other = c.throttleOnLeft ? right : left;
  touch(eng::PointerAction::Down, 1, at(throttle, 0, -0.9f));
  touch(eng::PointerAction::Move, 1, at(throttle, 0.6f, 1));
  const float side = c.throttleStickSideIsRoll ? -axes->Roll() : -axes->Yaw();
  EXPECT_NEAR(side, Ventrix::AirplaneInputAxes::ApplyExponential(0.6f, 0.7f), 2e-3f);
  EXPECT_NEAR(axes->Throttle(), 1, 1e-3f);
  touch(eng::PointerAction::Up, 1, at(throttle, 0.6f, 1));
  EXPECT_NEAR(axes->Throttle(), 1, 1e-3f);  // held
  EXPECT_NEAR(axes->Roll(), 0, 1e-4f);
  EXPECT_NEAR(axes->Yaw(), 0, 1e-4f);

  touch(eng::PointerAction::Down, 2, at(other, 0, 0));
  touch(eng::PointerAction::Move, 2, at(other, 0, 0.8f));
  EXPECT_NEAR(axes->Pitch(), Ventrix::AirplaneInputAxes::ApplyExponential(0.8f, 0.2f), 2e-3f);
  EXPECT_NEAR(axes->Throttle(), 1, 1e-3f);
  touch(eng::PointerAction::Up, 2, at(other, 0, 0.8f));
  EXPECT_NEAR(axes->Pitch(), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, SticksToInputModuleTest,
                         testing::Values(ModeCase{1, false, true}, ModeCase{2, true, false}, ModeCase{3, false, false},
                                         ModeCase{4, true, true}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                           return "Mode" + std::to_string(info.param.mode);
                         });

}  // namespace
