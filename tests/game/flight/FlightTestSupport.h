#pragma once
// Shared pieces of the flight-model tests: a control record whose commands a test sets directly, a
// fixture with a fresh engine and default statics, a free body on the real physics world, and
// stepping.

#include <gtest/gtest.h>

#include "engine/core/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/flight/AirplaneInput.h"
#include "game/shell/VX_STATICS.h"

namespace balsa::test {

// One frame of this length runs exactly one fixed step of the default 0.02 s.
constexpr double kFlightStep = 0.02;
constexpr float kDt = 0.02f;

// A record whose commands the test writes.
class TestInput : public Ventrix::AirplaneInput {
 public:
  using AirplaneInput::brake;
  using AirplaneInput::cameraSwitch;
  using AirplaneInput::engineCutoff;
  using AirplaneInput::flaps;
  using AirplaneInput::landingGearToggle;
  using AirplaneInput::lightToggle;
  using AirplaneInput::pitch;
  using AirplaneInput::roll;
  using AirplaneInput::stickyThrottle;
  using AirplaneInput::yaw;
  using AirplaneInput::ApplyAutoBrake;
  using AirplaneInput::ApplyAxisInputAI;
  using AirplaneInput::ApplyStickyThrottle;
};

class FlightTest : public ::testing::Test {
 protected:
  FlightTest() { VX_STATICS::resetToDefaults(); }
  ~FlightTest() override { VX_STATICS::resetToDefaults(); }

  void steps(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kFlightStep);
  }

  // A body without colliders or gravity, unit inertia: a step of force F changes its velocity by
  // F / mass × dt, a torque T its angular velocity by T × dt.
  eng::Rigidbody& freeBody(const char* name, float mass, const eng::Vector3& position = {}) {
    eng::GameObject& go = eng::GameObject::create(name);
    go.transform().setPosition(position);
    auto& rb = go.addComponent<eng::Rigidbody>();
    rb.setMass(mass);
    rb.setUseGravity(false);
    rb.setAngularDrag(0);
    rb.setInertiaTensor({1, 1, 1});
    rb.setMaxAngularVelocity(1000);
    return rb;
  }

  eng::Engine engine;
};

inline void expectVectorNear(const eng::Vector3& actual, const eng::Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace balsa::test
