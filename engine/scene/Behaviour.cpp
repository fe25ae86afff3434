/*
 * Ties a component's routines and delayed calls to the current engine. Each request is filed in
 * the engine's schedulers under this behaviour's instance id, and the stop, cancel and query
 * methods use the same id to find it again. Starting something needs a running engine, while the
 * stop, cancel and query methods do nothing or return false when there is none.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

std::string Behaviour::describe() const {
  return typeName() + " on '" + gameObject().name() + "'";
}

RoutineHandle Behaviour::startCoroutine(Routine routine) {
  // The enabled flag is not checked, so a merely disabled behaviour can still start routines.
  if (!gameObject().activeInHierarchy() || isBeingDestroyed()) {
    log::warning("Routine not started: " + describe() + " is inactive");
    return nullptr;
  }
  Engine& e = Engine::current();
  return e.routines().start(std::move(routine), instanceId(), describe(), e.clock());
}

void Behaviour::stopCoroutine(const RoutineHandle& routine) {
  // A handle owned by another behaviour is ignored, as is a null one.
  if (routine && routine->owner == instanceId()) Engine::current().routines().stop(routine);
}

void Behaviour::stopAllCoroutines() {
  if (Engine* e = Engine::tryCurrent()) e->routines().stopOwner(instanceId());
}

void Behaviour::invoke(std::string name, float delay, std::function<void()> fn) {
  Engine& e = Engine::current();
  // The due time is absolute: at game time 10 a delay of 2.5 gives 12.5. The -1 takes the place of
  // the repeat rate.
  e.invokes().add(instanceId(), std::move(name), e.time().time + delay, -1, std::move(fn), describe());
}

void Behaviour::invokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
  Engine& e = Engine::current();
  e.invokes().add(instanceId(), std::move(name), e.time().time + delay, rate, std::move(fn), describe());
}

void Behaviour::cancelInvoke(std::string_view name) {
  if (Engine* e = Engine::tryCurrent()) e->invokes().cancel(instanceId(), name);
}

void Behaviour::cancelInvoke() {
  if (Engine* e = Engine::tryCurrent()) e->invokes().cancelAll(instanceId());
}

bool Behaviour::isInvoking(std::string_view name) const {
  Engine* e = Engine::tryCurrent();
  return e && e->invokes().isInvoking(instanceId(), name);
}

bool Behaviour::isInvoking() const {
  Engine* e = Engine::tryCurrent();
  return e && e->invokes().isInvoking(instanceId());
}

}  // namespace eng
