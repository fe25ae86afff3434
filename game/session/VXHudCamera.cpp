/*
 * Copies the eye position once in start, so later movement of the figure is not followed. Each
 * update either aims at target or, while it is empty, searches for an aircraft.
 */
#include "game/session/VXHudCamera.h"

#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXPlayerInterface.h"

void VXHudCamera::start() {
  if (auto* figure = eng::findObjectOfType<VXPlayerInterface>())
    if (eng::Transform* eye = figure->eyePosition.get()) transform().setPosition(eye->position());
}

void VXHudCamera::update() {
  if (eng::Transform* t = target.get()) {
    transform().lookAt(*t, eng::Vector3::up());
    return;
  }
  // The new target is looked at from the next frame on.
  if (auto* aircraft = eng::findObjectOfType<VXAeromodeloInterface>()) target = aircraft->centerOfGravity;
}
