/*
 * Sets up the aircraft's parts once and then drives them in a fixed order. The input record is the
 * shared link: the engines, surfaces, gear legs and wheels all take their commands from it, and
 * the aerodynamics receives it with the body through InitAero(). A step that finds no input is
 * spent on binding one again and drives nothing.
 */
#include "game/flight/AirplaneController.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneControlSurface.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneInput.h"
#include "game/flight/AirplaneLandingGear.h"
#include "game/flight/AirplaneWheel.h"

namespace Ventrix {

using eng::Vector3;

// With isPounds set, a weight of 700 gives about 317.5 kg.
float AirplaneController::getMass() const { return isPounds ? weight * poundsToKg : weight; }

void AirplaneController::start() {
  AirplaneRigidbodyController::start();
  if (!getComponent<AirplaneInput>()) {
    eng::log::warning(
        "Ventrix: Missing input module, adding default (Keyboard) module. Consider adding a specific module "
        "instead");
    gameObject().addComponent<AirplaneInput>();
  }
  input = getComponent<AirplaneInput>();
  aerodynamics = getComponent<AirplaneAerodynamics>();

  if (rBody) {
    // Must be read before the first shiftCenterOfMass(), which overwrites the body's centre of
    // mass.
    cgDesired = rBody->centerOfMass();
    bool found = false;
    const Vector3 mean = meanWheelPositionInBodyFrame(found);
    cgAverage = found ? mean : cgDesired;
    rBody->setMass(getMass());
  }
  for (auto& wheel : wheels)
    if (wheel) wheel->InitWheel();
  if (aerodynamics) aerodynamics->InitAero(rBody.get(), input.get());
}

// The wheels' objects at the starting pose, as a point of the body's frame.
Vector3 AirplaneController::meanWheelPositionInBodyFrame(bool& found) const {
  Vector3 sum;
  int count = 0;
  for (const auto& wheel : wheels) {
    if (!wheel) continue;
    sum += wheel->transform().position();
    ++count;
  }
  found = count > 0;
  if (!found) return Vector3::zero();
  const Vector3 world = sum / static_cast<float>(count);
  // The transform, not the body: a pose set just before start reaches the body only at the next step.
  const eng::Transform& pivot = transform();
  // Only position and rotation are undone, not scale, so the offset stays in world units.
  return pivot.rotation().inverse() * (world - pivot.position());
}

void AirplaneController::ApplyPhysics() {
  if (!input) {
    bindInput();
    return;
  }
  applyEngines();
  if (aerodynamics) aerodynamics->UpdateAero();
  for (auto& surface : controlSurfaces)
    if (surface) surface->UpdateControlSurface(*input);
  for (auto& gear : landingGearAssemblies)
    if (gear) gear->UpdateLandingAngle(*input);
  for (auto& wheel : wheels)
    if (wheel) wheel->UpdateWheel(*input);
  shiftCenterOfMass();
}

void AirplaneController::bindInput() {
  input = getComponent<AirplaneInput>();
  if (input && aerodynamics) aerodynamics->InitAero(rBody.get(), input.get());
}

void AirplaneController::applyEngines() {
  const bool cutoff = input->EngineCutoff();
  // True only on the step where the toggle goes from clear to set. Passing the held state on would
  // flip the engines every step. It is worked out before the loop so that all engines see the same
  // press.
  const bool pressed = cutoff && !engineCutoffHeld;
  engineCutoffHeld = cutoff;
  for (auto& engine : engines) {
    if (!engine) continue;
    // The force is calculated before the switch is checked, so a press changes the thrust from the
    // next step on.
    rBody->addForce(engine->CalculateForce(input->StickyThrottle()));
    engine->CheckCutoffSwitch(pressed);
  }
}

void AirplaneController::shiftCenterOfMass() {
  // At 15 m/s the factor is 0.5 and the centre lies halfway between the two points; the cap keeps
  // it from passing the designed centre at higher speeds.
  percentCG = eng::math::min(rBody->velocity().magnitude() / 30, 1.0f);
  const Vector3 center = cgAverage + (cgDesired - cgAverage) * percentCG;
  rBody->setCenterOfMass(center);
  if (centerOfGravity) centerOfGravity->transform().setLocalPosition(center);
}

}  // namespace Ventrix
