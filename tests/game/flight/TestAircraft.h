#pragma once
// A small tricycle-gear aircraft at the scale of the game's models (700 kg, world units), built the way
// a model builder wires one: colliders, wheels, engine and the flight-model components on the root,
// driven by a stick driver that hands the two sticks to the input module every frame, as the game's
// aircraft does. Shared by the integration tests and the flight benchmark.

#include <array>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneController.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneInputAxes.h"
#include "game/flight/AirplaneWheel.h"

namespace balsa::test {

// The two transmitter sticks as (x, y), -1..1, handed over once per rendered frame.
class StickDriver : public eng::Behaviour {
 public:
  eng::Vector2 left;
  eng::Vector2 right;
  float radioSignal = 1;
  Ventrix::AirplaneInputAxes* axes = nullptr;
  Ventrix::AirplaneEngine* engine = nullptr;

  void update() override {
    axes->SetInput(left.y, left.x, right.y, right.x, radioSignal);
    engine->setRawInput(axes->throttleRaw);
  }
};

struct TestAircraft {
  eng::Rigidbody* body = nullptr;
  Ventrix::AirplaneController* controller = nullptr;
  Ventrix::AirplaneAerodynamics* aero = nullptr;
  Ventrix::AirplaneInputAxes* input = nullptr;
  Ventrix::AirplaneEngine* engine = nullptr;
  std::array<Ventrix::AirplaneWheel*, 3> wheels{};  // nose, left, right
  StickDriver* sticks = nullptr;

  bool anyWheelGrounded() const {
    for (const auto* w : wheels)
      if (w->grounded) return true;
    return false;
  }
};

// Mount points of the wheels in the body's frame, and the pivot height at which they rest on level
// ground with the suspension about half compressed.
inline constexpr float kWheelRadius = 0.3f;
inline constexpr float kWheelTravel = 0.2f;
inline constexpr float kWheelMountY = -0.5f;
inline constexpr float kRestHeight = kWheelRadius + 0.5f * kWheelTravel - kWheelMountY;

inline TestAircraft buildTestAircraft(const eng::Vector3& position) {
  TestAircraft a;
  eng::GameObject& root = eng::GameObject::create("TestAircraft");
  root.transform().setPosition(position);
  root.addComponent<eng::BoxCollider>().setSize({0.6f, 0.6f, 4});  // fuselage
  eng::GameObject& wing = root.addChild("Wing");
  wing.addComponent<eng::BoxCollider>().setSize({5, 0.15f, 1});
  a.body = &root.addComponent<eng::Rigidbody>();

  const eng::Vector3 mounts[] = {{0, kWheelMountY, 1.5f}, {-0.8f, kWheelMountY, -0.3f}, {0.8f, kWheelMountY, -0.3f}};
  for (std::size_t i = 0; i < 3; ++i) {
    eng::GameObject& go = root.addChild("Wheel");
    go.transform().setLocalPosition(mounts[i]);
    auto& collider = go.addComponent<eng::WheelCollider>();
    collider.radius = kWheelRadius;
    collider.suspensionDistance = kWheelTravel;
    // Well damped: standing still the aerodynamics leave the body no angular damping of its own.
    collider.suspensionSpring = {35000, 9000, 0.5f};
    a.wheels[i] = &go.addComponent<Ventrix::AirplaneWheel>();
  }

  eng::GameObject& engineMount = root.addChild("Engine");
  engineMount.transform().setLocalPosition({0, 0, 2});
  a.engine = &engineMount.addComponent<Ventrix::AirplaneEngine>();
  a.engine->maxForce = 7000;

  a.input = &root.addComponent<Ventrix::AirplaneInputAxes>();
  a.aero = &root.addComponent<Ventrix::AirplaneAerodynamics>();
  a.aero->maxSpeed = 60;  // mph; the runway rule lets go from 24 m/s
  a.aero->maxLiftPower = 8000;  // carries its weight from about 20 m/s
  a.aero->airplaneEngine = a.engine;
  a.aero->wheelLeft = a.wheels[1];
  a.aero->wheelRight = a.wheels[2];
  a.aero->gravityByThrottle = eng::AnimationCurve::constant(0, 1, 0);  // trimmed: no nose-down push

  a.controller = &root.addComponent<Ventrix::AirplaneController>();
  a.controller->engines.push_back(a.engine);
  for (auto* w : a.wheels) a.controller->wheels.push_back(w);

  a.sticks = &root.addComponent<StickDriver>();
  a.sticks->axes = a.input;
  a.sticks->engine = a.engine;
  return a;
}

// A long level strip whose top is at height 0.
inline eng::GameObject& buildRunway() {
  eng::GameObject& ground = eng::GameObject::create("Runway");
  ground.transform().setPosition({0, -0.5f, 400});
  ground.addComponent<eng::BoxCollider>().setSize({60, 1, 1000});
  return ground;
}

}  // namespace balsa::test
