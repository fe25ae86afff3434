#pragma once
// A component with per-frame callbacks, routines and delayed calls: the base of game code.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace eng {

class Collider;
struct Collision;

using RoutineHandle = std::shared_ptr<RoutineState>;

class Behaviour : public Component {
 public:
  // Once, before the first fixedUpdate or update, and only while enabled and active.
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onApplicationQuit() {}

  // Contact callbacks, delivered to behaviours on the rigid body's object for any of its colliders.
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}

  // Runs the routine up to its first wait. Routines stop when this behaviour is destroyed or its
  // object deactivated (not when it is merely disabled). Starting on an inactive object logs a
  // warning and returns null.
  RoutineHandle startCoroutine(Routine routine);
  void stopCoroutine(const RoutineHandle& routine);
  void stopAllCoroutines();

  // Calls by name after a delay in scaled game time. They stay due while the object is inactive or
  // the behaviour disabled, and are cancelled when it is destroyed.
  void invoke(std::string name, float delay, std::function<void()> fn);
  void invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;
  bool isInvoking() const;

  bool started() const { return started_; }

  // "Class on 'object'", used in error lines.
  std::string describe() const;

 private:
  friend class Engine;
  bool started_ = false;
  bool inStartQueue_ = false;
  std::size_t behaviourIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace eng
