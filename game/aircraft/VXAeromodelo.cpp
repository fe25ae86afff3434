/*
 * Runs one aircraft from spawn to wreck: startCustom loads sensitivities, picks the stick source
 * and publishes flap and gear state, updateCustom turns sticks and radio signal into flight input
 * each frame, and killMe swaps the intact model for debris. State is shared with the HUD through
 * the VX_STATICS globals, so they are set again for each aircraft. isAlive divides the two phases:
 * while it is true updateCustom steers, afterwards it only counts towards the failure screen.
 * startCustom has to run before updateCustom, because the gear legs are scaled from the positions
 * it records.
 */
#include "game/aircraft/VXAeromodelo.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloSounds.h"
#include "game/aircraft/VXAircraftParts.h"
#include "game/aircraft/VXDecalShadow.h"
#include "game/aircraft/VXDestructionPart.h"
#include "game/aircraft/VXUIRadioInput.h"
#include "game/flight/AirplaneController.h"
#include "game/menu/VXCustomizationOnAirplane.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXChatCanvasInterface.h"
#include "game/shell/VXGameManagerInterface.h"
#include "game/shell/VXMissionControllerInterface.h"
#include "game/shell/VXMissionTriggerInterface.h"
#include "game/shell/VXUIControlPanelInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"
#include "game/shell/VX_STATICS.h"

namespace {

const char* const kTag = "[VXAeromodelo|killMe] ";

// Changes only the local y, so a leg keeps its sideways and lengthwise place. A model without this
// leg is skipped.
void setLocalHeight(const eng::Ref<eng::Transform>& leg, float y) {
  if (!leg) return;
  eng::Vector3 p = leg->localPosition();
  p.y = y;
  leg->setLocalPosition(p);
}

void setWheelMass(const eng::Ref<eng::WheelCollider>& wheel, float mass) {
  if (wheel) wheel->mass = mass;
}

// A missing leg yields zero, which is never applied because setLocalHeight skips the same missing
// leg.
eng::Vector3 localPositionOf(const eng::Ref<eng::Transform>& leg) {
  return leg ? leg->localPosition() : eng::Vector3::zero();
}

}  // namespace

// The smoke switch is global and would otherwise carry over from the previous aircraft.
void VXAeromodelo::awake() { VX_STATICS::SMOKE_ON = false; }

void VXAeromodelo::startCustom() {
  // The hook is optional and runs before any other setup, so it sees the aircraft with its
  // sensitivities and transmitter not yet prepared.
  if (attachManouverCheck) attachManouverCheck(*this);
  loadSensitivities();
  prepareTransmitter();
  if (auto* panel = eng::findObjectOfType<VXUIControlPanelInterface>())
    panel->updateButtons(true, !lstGearAnimation.empty(), flaps > 0);
  VX_STATICS::FLAP = flap;
  VX_STATICS::FLAP_MAX = flaps;
  // Every flight starts with the gear out, whatever the last aircraft left the HUD's switch at.
  VX_STATICS::GEAR_DOWN = true;
  // These heights are the reference for the whole flight: moveGearLegs multiplies them by the
  // animation's share, so they must be taken before the first update moves a leg.
  gearMainLeftFirstPosition = localPositionOf(gearLeft);
  gearMainRightFirstPosition = localPositionOf(gearRight);
  gearMainFrontOrTailFirstPosition = localPositionOf(gearFrontOrTail);
  VX_STATICS::SUPRESS_AIRCRAFT_AUDIO = false;
}

// The keys are the catalogue key the session named the aircraft by, followed by the member name of
// the calibration axis ("votec351PITCH"); the sensitivity panel writes the same keys.
void VXAeromodelo::loadSensitivities() {
  // The object's name is part of the storage key, so renaming the aircraft's object makes it read
  // other entries, or the default of 1, which leaves the stick unscaled.
  const std::string& key = gameObject().name();
  eng::Settings& store = eng::settings();
  // They multiply the stick's authority every step: a stored NaN would reach every force.
  VX_STATICS::CALIBRATION_PITCH = store.getFiniteFloat(StoredKeys::calibration(key, VX_STATICS::CalibrationType::PITCH), 1);
  VX_STATICS::CALIBRATION_ROLL = store.getFiniteFloat(StoredKeys::calibration(key, VX_STATICS::CalibrationType::ROLL), 1);
  VX_STATICS::CALIBRATION_YAW = store.getFiniteFloat(StoredKeys::calibration(key, VX_STATICS::CalibrationType::YAW), 1);
}

// Chooses the desktop stick source in order of preference: a component already on the aircraft,
// then one supplied by the addTransmitterInput hook, then VXUIRadioInput if it is configured. With
// none of them radioInput stays null and sampleSticks reports centred sticks.
void VXAeromodelo::prepareTransmitter() {
  if (VX_STATICS::getDevice() != VX_STATICS::DEVICE::DESKTOP) return;
  radioInput = getComponent<VXTransmitterInput>();
  if (!radioInput && addTransmitterInput) radioInput = addTransmitterInput(gameObject());
  if (!radioInput && VXUIRadioInput::isConfigured()) radioInput = &VXUIRadioInput::attachTo(gameObject());
  if (radioInput) radioInput->initRadioInput();
}

void VXAeromodelo::updateCustom() {
  // Speed and altitude are refreshed before the isAlive test, so they keep updating after a crash.
  if (infos) SPEED = infos->speed;
  ALTITUDE = transform().position().y / VX_STATICS::WORLD_METER;
  if (!isAlive) {
    afterCrash();
    return;
  }
  eng::Vector2 left, right;
  sampleSticks(left, right);
  float signal = radioSignal();
  // The two signals multiply, so either one at 0 cuts the result to 0; a transmitter at 0.5 with
  // the radio in range gives 0.5.
  if (VX_STATICS::getDevice() == VX_STATICS::DEVICE::DESKTOP && radioInput) signal *= radioInput->radioSignal;
  if (airplaneInputAxes) {
    airplaneInputAxes->SetInput(left.y, left.x, right.y, right.x, signal);
    // The throttle is read back after SetInput, so the engine gets the value the axes hold for
    // this frame and not the raw stick.
    if (airplaneEngine) airplaneEngine->setRawInput(airplaneInputAxes->throttleRaw);
  }
  switchSmoke();
  moveGearLegs();
}

void VXAeromodelo::sampleSticks(eng::Vector2& left, eng::Vector2& right) {
  // Both sticks are cleared first, so a desktop without a transmitter, or no known device, gives
  // zero rather than leftover values.
  left = right = eng::Vector2::zero();
  switch (VX_STATICS::getDevice()) {
    case VX_STATICS::DEVICE::MOBILE:
      left = VX_STATICS::INPUT_MOBILE_LEFT;
      right = VX_STATICS::INPUT_MOBILE_RIGHT;
      break;
    case VX_STATICS::DEVICE::DESKTOP:
      if (radioInput) {
        radioInput->readInputs();
        left = radioInput->leftAxis;
        right = radioInput->rightAxis;
      }
      break;
    case VX_STATICS::DEVICE::NONE:
      break;
  }
}

// Returns 1 or 0, nothing between. A lost signal still counts as 1 until the time without strength
// exceeds kSignalLostSeconds; a single frame with strength above 0 restarts that grace period.
float VXAeromodelo::radioSignal() {
  if (RADIO_SIGNAL_STRENGTH > 0) {
    timerSignal = 0;
    return 1;
  }
  timerSignal += eng::Time::deltaTime();
  return timerSignal > kSignalLostSeconds ? 0.0f : 1.0f;
}

// Only a change of the HUD's switch touches the emitter, so the button acts on the next frame.
void VXAeromodelo::switchSmoke() {
  if (!smoke) return;
  if (VX_STATICS::SMOKE_ON && !smoke->isActive) {
    smoke->isActive = true;
    // isActive flips even when there is no emission module, so the switch is handled once per
    // change and not retried every frame.
    if (auto* emission = smoke->particleEmission()) emission->rateOverDistance = smoke->rateOverDistance;
  } else if (!VX_STATICS::SMOKE_ON && smoke->isActive) {
    smoke->isActive = false;
    if (auto* emission = smoke->particleEmission()) emission->rateOverDistance = 0.0f;
  }
}

void VXAeromodelo::moveGearLegs() {
  if (lstGearAnimation.empty() || !lstGearAnimation.front()) return;
  const VXGearAnimationInterface& first = *lstGearAnimation.front();
  lastGearState = static_cast<int>(first.animState);
  const float p = first.animationPercent;
  setLocalHeight(gearRight, gearMainRightFirstPosition.y * p);
  setLocalHeight(gearLeft, gearMainLeftFirstPosition.y * p);
  setLocalHeight(gearFrontOrTail, gearMainFrontOrTailFirstPosition.y * p);
  setWheelMass(gearLeftCollider, wheelColliderMass * p);
  setWheelMass(gearRightCollider, wheelColliderMass * p);
  setWheelMass(gearFrontOrTailCollider, wheelColliderMass * p);
}

void VXAeromodelo::afterCrash() {
  timerDeadCanvas += eng::Time::deltaTime();
  // The separate request flag keeps the screen from being created again each frame if
  // instantiation returns null.
  if (timerDeadCanvas > kFailedCanvasSeconds && !canvasFailed && !failedCanvasRequested_) {
    failedCanvasRequested_ = true;
    canvasFailed = VX_STATICS::instantiateAtZero("CANVAS_MISSION_FAILED");
  }
}

void VXAeromodelo::setAirplaneSoundsDooplerLevel(float doppler) {
  if (airplaneEngine) airplaneEngine->setAudioDopplerLevel(doppler);
}

void VXAeromodelo::onCollisionEnter(const eng::Collision& collision) {
  const float v = collision.relativeVelocity.magnitude();
  if (v > kCrashSpeed && isAlive) {
    // A collision without contact points falls back to the aircraft's own position, so the
    // explosion still has a place.
    const eng::Vector3 point = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    killMe(point);
  }
  const std::string other = collision.gameObject ? collision.gameObject->name() : std::string();
  eng::log::info("Colisão detectada: " + other + " " + eng::text::formatFloat(v));
}

void VXAeromodelo::onTriggerEnter(eng::Collider& other) {
  // The target is looked up from the touched collider towards its parents, and it is the target's
  // killMe that runs, not the aircraft's.
  if (auto* target = other.getComponentInParent<VXMissionTriggerInterface>()) target->killMe();
}

// On the test map a crash only asks the session for a fresh aircraft, once, with no explosion or
// debris. Elsewhere the model is hidden, the one-time effects run under the isAlive test, and the
// explosion and debris follow.
void VXAeromodelo::killMe(const eng::Vector3& posicaoColisao) {
  if (VX_STATICS::getPresentScene() == VX_STATICS::SCENES::SCENE_MAP_TEST) {
    if (!isAlive) return;
    isAlive = false;
    if (auto* session = eng::findObjectOfType<VXGameManagerInterface>()) session->reloadAircraft();
    return;
  }
  if (auto* controller = getComponent<Ventrix::AirplaneController>()) controller->setEnabled(false);
  // The intact body stays where it broke (it has lost its colliders with the model), so the crash
  // sound, the smoke and the camera stay at the wreck; the debris takes its motion.
  eng::Rigidbody* body = getComponent<eng::Rigidbody>();
  // Both velocities are read before the body turns kinematic, because the debris is to inherit the
  // motion of the moment of impact.
  const eng::Vector3 velocity = body ? body->velocity() : eng::Vector3::zero();
  const eng::Vector3 angularVelocity = body ? body->angularVelocity() : eng::Vector3::zero();
  if (body) body->setIsKinematic(true);
  if (auto* parts = gameObject().getComponentInChildren<VXAircraftParts>(true)) parts->gameObject().setActive(false);

  if (isAlive) {
    isAlive = false;
    if (auto* shadow = gameObject().getComponentInChildren<VXDecalShadow>()) shadow->gameObject().setActive(false);
    auto* paint = getComponent<VXCustomizationOnAirplane>();
    if (paint && paint->customTexture && destruction) {
      std::vector<eng::MeshRenderer*> renderers = destruction->getComponentsInChildren<eng::MeshRenderer>(true);
      if (renderers.empty()) {
        eng::log::warning(kTag + gameObject().name() + " has no debris renderer to carry the paint");
      } else {
        // The paint goes on a copy of the first renderer's material, so the shared original stays
        // unchanged, and all debris renderers share that one copy.
        const std::shared_ptr<eng::Material> first = renderers.front()->sharedMaterial();
        auto painted = first ? std::make_shared<eng::Material>(*first) : std::make_shared<eng::Material>();
        painted->setMainTexture(paint->customTexture);
        for (eng::MeshRenderer* r : renderers) r->setSharedMaterial(painted);
      }
    }
    if (eng::GameObject* smokeCloud = VX_STATICS::instantiateAtZero("VXAircraft_Smoke")) {
      // The smoke hangs on centerOfGravity, which is later attached to the heaviest piece, so it
      // travels with that piece.
      if (centerOfGravity) smokeCloud->transform().setParent(centerOfGravity.get(), false);
      smokeCloud->transform().setLocalPosition(eng::Vector3::zero());
      smokeCloud->setActive(true);
    }
    if (auto* canvas = eng::findObjectOfType<VXUIGameCanvasInterface>()) canvas->enableRetryButton();
    // The mission and its chat stop where they stand; the failure screen follows later.
    if (auto* mission = eng::findObjectOfType<VXMissionControllerInterface>()) mission->gameObject().setActive(false);
    if (auto* chat = eng::findObjectOfType<VXChatCanvasInterface>()) chat->gameObject().setActive(false);
    if (auto* sounds = gameObject().getComponentInChildren<VXAeromodeloSounds>()) sounds->killAirplane();
  }

  if (eng::GameObject* explosion = VX_STATICS::instantiateAtZero("VXAircraft_Explosion"))
    explosion->transform().setPosition(posicaoColisao);
  if (!destruction) {
    eng::log::warning(kTag + gameObject().name() + " has no debris object");
    return;
  }
  destruction->setActive(true);
  // The list is complete before the loop begins, so detaching pieces while walking through it
  // skips none.
  const std::vector<eng::MeshCollider*> pieces = destruction->getComponentsInChildren<eng::MeshCollider>(true);
  if (pieces.empty()) return;

  auto* paint = getComponent<VXCustomizationOnAirplane>();
  std::shared_ptr<eng::Material> fuselageMaterial;
  if (paint)
    for (const auto& r : paint->materialFuselagem.lstRenders)
      if (r) {
        fuselageMaterial = r->sharedMaterial();
        break;
      }
  if (!fuselageMaterial) eng::log::warning(kTag + gameObject().name() + " has no fuselage renderer for its debris");

  // Masses 0.4, 1.2 and 1.2 select the second piece. A piece without VXDestructionPart weighs 1,
  // and if no mass is above 0 this stays null and centerOfGravity is not moved.
  eng::GameObject* heaviest = nullptr;
  float largestMass = 0;
  for (eng::MeshCollider* collider : pieces) {
    eng::GameObject& piece = collider->gameObject();
    eng::Rigidbody* rb = piece.getComponent<eng::Rigidbody>();
    if (!rb) rb = &piece.addComponent<eng::Rigidbody>();
    const auto* part = piece.getComponent<VXDestructionPart>();
    rb->setMass(part ? part->mass : 1.0f);
    // The first of equally heavy pieces wins.
    if (rb->mass() > largestMass) {
      heaviest = &piece;
      largestMass = rb->mass();
    }
    rb->setUseGravity(true);
    rb->setIsKinematic(false);
    // Each piece starts with the same linear and angular velocity, whatever its distance from the
    // centre.
    rb->setVelocity(velocity);
    rb->setAngularVelocity(angularVelocity);
    rb->setCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
    rb->setDrag(0.1f);
    // Detached with its world pose kept, the piece flies on its own instead of following the
    // halted aircraft body.
    piece.transform().setParent(nullptr, true);
    // This replaces the painted material on a renderer sitting on the piece itself; without a
    // fuselage material the earlier one stays.
    if (auto* renderer = piece.getComponent<eng::MeshRenderer>(); renderer && fuselageMaterial)
      renderer->setSharedMaterial(fuselageMaterial);
  }
  if (heaviest && centerOfGravity) centerOfGravity->setParent(&heaviest->transform(), true);
}
