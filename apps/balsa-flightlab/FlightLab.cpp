/*
 * Flies one aircraft over a flat field in frames of fixed length, steering it by writing stick
 * positions into global statics. Construction resets the session, spawning loads the field and
 * places the aircraft, and after that the sticks are set before each step and the readouts taken
 * after it. Settings, sticks, speed and altitude are all static, so two labs alive at once would
 * overwrite each other's flight.
 */
#include "apps/balsa-flightlab/FlightLab.h"

#include <cmath>
#include <memory>

#include "apps/balsa-flightlab/PilotLoops.h"
#include "content/aircraft/AircraftContent.h"
#include "content/aircraft/AircraftLayers.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Heightfield.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/flight/AirplaneWheel.h"

namespace balsa::flightlab {

namespace {

constexpr float kRad2Deg = eng::math::kRad2Deg;

}  // namespace

TransmitterSticks FlightLab::standardTakeOff(double seconds) {
  TransmitterSticks s;
  s.throttle = 1;
  s.elevator = seconds >= kStandardPullUpAt ? -0.5f : 0.0f;
  return s;
}

// The elevator command (after the stick curve) in proportion to the attitude error, so that the
// small command a steady climb needs leaves almost no standing error on the soft default curve.
TransmitterSticks FlightLab::climbOut(double seconds, float pitchDegrees) {
  // Supplies the full throttle, and the centred elevator that stands until the pull-up time.
  TransmitterSticks s = standardTakeOff(seconds);
  if (seconds >= kStandardPullUpAt) {
    // Negative elevator lifts the nose: at 10 degrees the error is -10 and the command -0.2, at 30
    // degrees it is +0.2. The clamp then limits the stick, not the command.
    const float command = (pitchDegrees - kClimbPitch) * 0.02f;
    s.elevator = eng::math::clamp(PilotLoops::stickFor(command, VX_STATICS::exponentialPitch), -0.5f, 0.5f);
  }
  return s;
}

FlightLab::FlightLab(eng::Engine& engine, VX_STATICS::JOYSTICK_MODE mode) : engine_(engine), mode_(mode) {
  prepareSession();
}

FlightLab::~FlightLab() {
  // The listener touches only statics, so left in place it would go on moving the sticks after the
  // lab is gone. A token of -1 means it was never added.
  if (stickListener_ >= 0) eng::Input::system().onScriptedStick.remove(stickListener_);
}

// A fresh player's flight: the stored curves' defaults, the chosen mode, no wind, a radio link, the
// game's own device.
void FlightLab::prepareSession() {
  // The reset has to come first, or it could undo the mode and curves set below.
  VX_STATICS::resetToDefaults();
  VX_STATICS::JOYSTICK_MODE_SELECTED = mode_;
  VX_STATICS::exponentialThrottle = VX_STATICS::exponentialThrottleDefault;
  VX_STATICS::exponentialPitch = VX_STATICS::exponentialPitchDefault;
  VX_STATICS::exponentialRoll = VX_STATICS::exponentialRollDefault;
  VX_STATICS::exponentialYaw = VX_STATICS::exponentialYawDefault;
  VX_STATICS::WIND_STRENGTH = 0;
  VX_STATICS::INPUT_MOBILE_LEFT = VX_STATICS::INPUT_MOBILE_RIGHT = eng::Vector2::zero();
  VXAeromodeloInterface::SPEED = 0;
  VXAeromodeloInterface::ALTITUDE = 0;
  VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1;
}

// A flat terrain, as the maps' ground is (a ray against a very large box is not precise enough for the
// wheels).
void FlightLab::buildField(eng::Scene& scene) {
  eng::GameObject& ground = scene.createRoot("Ground");
  ground.setLayer(content::AircraftLayers::kGround);
  // Shifted by half its size, to -6000 in x and z, so that the origin, where the aircraft is
  // placed, is the middle of the field.
  ground.transform().setPosition({-0.5f * kFieldSize, 0, -0.5f * kFieldSize});
  auto field = std::make_shared<eng::Heightfield>();
  // 65 samples a side make 64 cells of 187.5 world units, and 4225 heights, all 0.
  field->resolution = 65;
  field->heights.assign(static_cast<std::size_t>(field->resolution * field->resolution), 0.0f);
  field->size = {kFieldSize, 1, kFieldSize};
  ground.addComponent<eng::TerrainCollider>().setTerrainData(field);
}

// The model is looked up before the scene is loaded, so an unknown key leaves the current scene
// alone. key_ and aircraft_ change only once the aircraft has been found, so after a failure they
// still hold what an earlier spawn left.
bool FlightLab::spawn(std::string_view key, std::string* why) {
  const std::string model = content::aircraftModelName(key);
  if (!engine_.resources().hasPrefab(model)) {
    if (why) *why = "there is no aircraft model '" + model + "'";
    return false;
  }
  if (!engine_.sceneRegistry().contains(kSceneName)) engine_.sceneRegistry().add(kSceneName, &FlightLab::buildField);
  engine_.scenes().loadScene(kSceneName);
  // A frame of no length between loading the scene and placing the aircraft, so that the load can
  // be carried through without adding flight time.
  engine_.frame(0);
  eng::GameObject* copy = VX_STATICS::instantiateAtZero(model);
  VXAeromodelo* plane = copy ? copy->getComponent<VXAeromodelo>() : nullptr;
  if (!plane) {
    if (why) *why = "the model '" + model + "' carries no VXAeromodelo";
    return false;
  }
  key_ = std::string(key);
  copy->setName(key_);
  plane->initializeAircraft();
  aircraft_ = plane;
  return true;
}

void FlightLab::hold(const TransmitterSticks& controls) {
  controls.place(mode_, VX_STATICS::INPUT_MOBILE_LEFT, VX_STATICS::INPUT_MOBILE_RIGHT);
}

void FlightLab::followScriptedSticks() {
  // A second call changes nothing; two listeners would leave one behind, since only one token is
  // kept.
  if (stickListener_ >= 0) return;
  stickListener_ = eng::Input::system().onScriptedStick.add([](eng::StickSide side, eng::Vector2 value) {
    (side == eng::StickSide::Left ? VX_STATICS::INPUT_MOBILE_LEFT : VX_STATICS::INPUT_MOBILE_RIGHT) = value;
  });
}

void FlightLab::step() { engine_.frame(kStep); }

double FlightLab::time() const { return eng::Time::time(); }

float FlightLab::altitude() const { return VXAeromodeloInterface::ALTITUDE; }

bool FlightLab::airborne() const {
  VXAeromodelo* plane = aircraft();
  if (!plane) return false;
  // One grounded wheel is enough to count as on the ground. The height test after it also asks for
  // the pivot to be more than 0.05 world units up.
  for (auto* wheel : plane->gameObject().getComponentsInChildren<Ventrix::AirplaneWheel>())
    if (wheel->grounded) return false;
  return plane->transform().position().y > 0.05f;
}

TelemetryRow FlightLab::telemetry() const {
  TelemetryRow r;
  r.time = time();
  r.scene = engine_.scenes().activeScene().name();
  r.aircraft = key_;
  VXAeromodelo* plane = aircraft();
  // Without an aircraft the row still carries the time, the scene and the key.
  if (!plane) return r;
  const eng::Transform& t = plane->transform();
  r.position = t.position();
  if (auto* body = plane->getComponent<eng::Rigidbody>()) r.velocity = body->velocity();
  r.speed = VXAeromodeloInterface::SPEED;
  r.altitude = VXAeromodeloInterface::ALTITUDE;
  const eng::Vector3 forward = t.forward();
  const eng::Vector3 right = t.right();
  const eng::Vector3 up = t.up();
  // Rounding can leave a unit vector's y slightly above 1, for which asin gives NaN; hence the
  // clamp.
  r.pitch = std::asin(eng::math::clamp(forward.y, -1.0f, 1.0f)) * kRad2Deg;
  // Right wing down is positive: in level flight, right.y = -0.5 with up.y = 0.866 gives 30
  // degrees.
  r.roll = std::atan2(-right.y, up.y) * kRad2Deg;
  // 0 is along +z and 90 along +x; a heading towards -x comes out of atan2 as -90 and is wrapped
  // to 270.
  r.heading = eng::math::repeat(std::atan2(forward.x, forward.z) * kRad2Deg, 360);
  if (plane->airplaneInputAxes) r.throttle = plane->airplaneInputAxes->StickyThrottle();
  r.alive = plane->isAlive;
  return r;
}

}  // namespace balsa::flightlab
