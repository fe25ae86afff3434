/*
 * Tests build a scene from named boxes, advance it by whole fixed steps, then compare vectors with
 * a tolerance or read back the contacts a component on one of the objects received. The builders
 * take no engine argument, so a test constructs its Engine before calling them. They return
 * references to objects the scene holds, which the caller must not delete.
 */
#pragma once
// Small builders for physics tests: static boxes, dynamic bodies, stepping, and a behaviour that
// journals the contact callbacks it receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

namespace balsa::test {

// One frame of this length runs exactly one fixed step of the default 0.02 s.
constexpr double kStep = 0.02;

// A count of zero or less runs no frame at all.
inline void runSteps(eng::Engine& engine, int steps) {
  for (int i = 0; i < steps; ++i) engine.frame(kStep);
}

// The size goes to the collider and the transform keeps its scale, so local points are in world
// units: on a box 1 thick, {0, 0.5, 0} is the middle of the top face. Without a Rigidbody the box
// stays put.
inline eng::GameObject& staticBox(const std::string& name, const eng::Vector3& center, const eng::Vector3& size,
                                  int layer = 0) {
  eng::GameObject& go = eng::GameObject::create(name);
  go.setLayer(layer);
  go.transform().setPosition(center);
  go.addComponent<eng::BoxCollider>().setSize(size);
  return go;
}

inline eng::Rigidbody& dynamicBox(const std::string& name, const eng::Vector3& center, const eng::Vector3& size,
                                  float mass = 1.0f) {
  eng::GameObject& go = eng::GameObject::create(name);
  go.transform().setPosition(center);
  go.addComponent<eng::BoxCollider>().setSize(size);
  auto& rb = go.addComponent<eng::Rigidbody>();
  rb.setMass(mass);
  return rb;
}

// Each axis is checked separately and a miss does not end the test, so one call can report up to
// three failures.
inline void expectNear(const eng::Vector3& actual, const eng::Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Journals "<callback> <other collider's object>" lines; collision lines remember the relative speed.
class ContactJournal : public eng::Behaviour {
 public:
  std::vector<std::string> lines;
  // Grows only with collisionEnter, so its indices do not match those of lines once exits or
  // triggers are journalled.
  std::vector<float> enterSpeeds;

  void onCollisionEnter(const eng::Collision& c) override {
    note("collisionEnter", c.gameObject->name());
    enterSpeeds.push_back(c.relativeVelocity.magnitude());
  }
  // Stays repeat while contact lasts, so they are counted rather than added to lines.
  void onCollisionStay(const eng::Collision& c) override {
    ++stays;
    (void)c;
  }
  void onCollisionExit(const eng::Collision& c) override { note("collisionExit", c.gameObject->name()); }
  void onTriggerEnter(eng::Collider& other) override { note("triggerEnter", other.gameObject().name()); }
  void onTriggerStay(eng::Collider&) override { ++triggerStays; }
  void onTriggerExit(eng::Collider& other) override { note("triggerExit", other.gameObject().name()); }

  // Matches the whole line, callback and object name together, as in "collisionEnter Ground".
  int count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
  int stays = 0;
  int triggerStays = 0;

 private:
  void note(const char* what, const std::string& other) { lines.push_back(std::string(what) + " " + other); }
};

}  // namespace balsa::test
