/*
 * Holds an item for a fixed delay, then releases it once, moving transform and rigid body
 * together.
 */
#include "game/session/VXMissionItemSpawn.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void VXMissionItemSpawn::awake() { firstPosition = transform().position(); }

void VXMissionItemSpawn::update() {
  if (started) return;
  timer += eng::Time::deltaTime();
  if (timer <= kDropSeconds) return;
  started = true;
  if (forceFirstPosition) transform().setLocalPosition(firstPosition);
  if (auto* body = getComponent<eng::Rigidbody>()) {
    body->setIsKinematic(false);
    // The body takes a world position, so the local one is added to the root's: (10, 0, 0) and (1,
    // 2, 0) give (11, 2, 0).
    if (forceFirstPosition) body->setPosition(transform().root().position() + firstPosition);
  }
}
