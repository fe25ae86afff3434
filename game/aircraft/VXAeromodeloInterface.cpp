/*
 * Prepares a spawned model for flight and, separately, reduces one to a display piece. In flight,
 * start pitches and paints the model before handing over to the concrete class, and update passes
 * straight through to it. For the menu, cleanFromScripts strips scripts, physics and sound, while
 * initEffectsOnMenu adds spinning propellers and sets up the shadow.
 */
#include "game/aircraft/VXAeromodeloInterface.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXUIMenuAircraftInfoInterface.h"
#include "game/shell/VXAirplanePropellerInterface.h"
#include "game/shell/VXCustomizationOnAirplaneInterface.h"
#include "game/shell/VXDecalShadowInterface.h"
#include "game/shell/VXJetBurstInterface.h"
#include "game/shell/VXRotateTransform.h"

// The order matters: startCustom records the gear's local positions and may start reading input,
// so the model should already be pitched and painted.
void VXAeromodeloInterface::start() {
  initializeAircraft();
  startCustom();
}

void VXAeromodeloInterface::update() { updateCustom(); }

void VXAeromodeloInterface::initializeAircraft() {
  // The method is public and start also calls it; the flag keeps a second call from pitching the
  // model again.
  if (isInitialized) return;
  eng::Transform& self = transform();
  eng::WheelCollider* wheel = gearRight ? gearRight->gameObject().getComponent<eng::WheelCollider>() : nullptr;
  // The pivot is the right main wheel's lowest point with its suspension at the spring's target, at
  // the wheel's fore-and-aft position; the model turns about the lateral line through it.
  eng::GameObject& dummie = eng::GameObject::create("dummie");
  if (wheel) {
    const eng::Vector3 p = gearRight->position();
    // With a radius of 0.5, a suspension distance of 0.2 and a target of 0.5, the drop is 0.6; a
    // wheel at height 2 puts the pivot at 1.4.
    const float drop = wheel->radius + wheel->suspensionDistance * wheel->suspensionSpring.targetPosition;
    dummie.transform().setPosition({0, p.y - drop, p.z});
    eng::Transform* originalParent = self.parent();
    // The model is hung under the pivot with its world pose kept, the pivot is turned, and the
    // model returns to its old parent with the new pose. It has to be back there before the pivot
    // is destroyed, or it would go with it.
    self.setParent(&dummie.transform(), true);
    dummie.transform().setLocalEulerAngles({startingAngle, 0, 0});
    self.setParent(originalParent, true);
  } else {
    eng::log::warning("[VXAeromodeloInterface|initializeAircraft] '" + gameObject().name() +
                      "' has no wheel collider on its right main gear; the starting angle is skipped");
  }
  eng::destroy(&dummie);
  if (auto* paint = gameObject().getComponentInChildren<VXCustomizationOnAirplaneInterface>(true))
    paint->setCustomization();
  isInitialized = true;
}

void VXAeromodeloInterface::initEffectsOnMenu() {
  VXAirplanePropellerInterface* propeller =
      engine ? engine->gameObject().getComponent<VXAirplanePropellerInterface>() : nullptr;
  if (propeller) {
    // The blurred propellers are hidden and the solid ones get a rotation component, turning about
    // the propeller's own axis scaled by 10.
    for (auto& blurred : propeller->blurredPropeller)
      if (blurred) blurred->setActive(false);
    for (auto& still : propeller->primaryPropeller) {
      if (!still) continue;
      still->addComponent<VXRotateTransform>().axis = propeller->rotationAxis * 10.0f;
      still->transform().setParent(&transform(), true);
    }
  } else {
    eng::log::warning("[VXAeromodeloInterface|initEffectsOnMenu] '" + gameObject().name() +
                      "' has no propeller data on its engine");
  }
  if (auto* shadow = gameObject().getComponentInChildren<VXDecalShadowInterface>(true)) shadow->initOnMenu();
}

// The info panel is filled first, while the model is still complete. The behaviours switched off
// include this one, and any added earlier, so a script meant to run on the display piece must be
// added afterwards.
void VXAeromodeloInterface::cleanFromScripts() {
  if (auto* info = eng::findObjectOfType<VXUIMenuAircraftInfoInterface>()) info->updateAircraftInfo(*this);
  eng::GameObject& root = gameObject();
  // The paint component is the only script that stays on; the match is on the exact class name.
  for (eng::Behaviour* b : root.getComponentsInChildren<eng::Behaviour>(true))
    if (b->typeName() != "VXCustomizationOnAirplane") b->setEnabled(false);
  for (eng::Collider* c : root.getComponentsInChildren<eng::Collider>(true)) eng::destroy(c);
  for (eng::WheelCollider* w : root.getComponentsInChildren<eng::WheelCollider>(true)) eng::destroy(w);
  for (eng::Rigidbody* body : root.getComponentsInChildren<eng::Rigidbody>(true)) {
    body->setIsKinematic(true);
    eng::destroy(body);
  }
  for (eng::AudioSource* source : root.getComponentsInChildren<eng::AudioSource>(true)) eng::destroy(source);
  if (auto* propeller = root.getComponentInChildren<VXAirplanePropellerInterface>(true))
    for (auto& blurred : propeller->blurredPropeller)
      if (blurred) blurred->setActive(false);
  for (VXJetBurstInterface* jet : root.getComponentsInChildren<VXJetBurstInterface>(true))
    jet->gameObject().setActive(false);
}

void VXAeromodeloInterface::setAllGears(bool gearUp) {
  for (auto& gear : lstGearAnimation)
    if (gear) gear->startGearAnimation(gearUp);
}

// Copies the shared flap step into this aircraft, the reverse of startCustom, which publishes the
// aircraft's step.
void VXAeromodeloInterface::setFlap() { flap = VX_STATICS::FLAP; }
