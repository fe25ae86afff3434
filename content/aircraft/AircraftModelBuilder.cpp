/*
 * Assembles a flyable aircraft as a tree of game objects from its record, generated geometry,
 * tuning and assets. The root carries the rigid body and the flight and game components; below it
 * a lifted "Model" object holds the visible parts, wheel holders, engines and effects, and a
 * second lifted object holds the debris. The steps share member lists, such as the wheel plan, the
 * parts by name and the engines, which earlier steps fill and later ones read, so their order
 * matters. Geometry positions are already in world units, while layout values are in metres and
 * are scaled here.
 */
#include "content/aircraft/AircraftModelBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/aircraft/AircraftLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/aircraft/VXAcelerationSmokeManager.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/aircraft/VXAeromodeloSounds.h"
#include "game/aircraft/VXAircraftParts.h"
#include "game/aircraft/VXDecalShadow.h"
#include "game/aircraft/VXDestructionPart.h"
#include "game/aircraft/VXGearAnimation.h"
#include "game/aircraft/VXJetBurstManager.h"
#include "game/aircraft/VXSmokeManager.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneControlSurface.h"
#include "game/flight/AirplaneController.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneFuelTank.h"
#include "game/flight/AirplaneInputAxes.h"
#include "game/flight/AirplanePropeller.h"
#include "game/flight/AirplaneWheel.h"
#include "game/menu/VXCustomizationOnAirplane.h"

namespace content {

namespace {

using eng::GameObject;
using eng::Quaternion;
using eng::Vector3;
using Kind = AircraftPartKind;
using Layout = AircraftRecord::GearLayout;
using Ventrix::ControlSurfaceType;

// Kinds that get a convex collider in buildParts and count toward the ground line in planWheels.
// Adding a kind here therefore changes both collisions and the height at which aircraft without
// wheels rest.
bool solid(Kind k) {
  return k == Kind::Fuselage || k == Kind::Wing || k == Kind::HorizontalTail || k == Kind::VerticalTail ||
         k == Kind::Float || k == Kind::Nacelle || k == Kind::Boom;
}

bool wheeled(Layout layout) { return layout == Layout::Tricycle || layout == Layout::Taildragger; }

// Deflection per unit of command, degrees, and the type of command it follows.
struct SurfaceRole {
  ControlSurfaceType type;
  float maxAngle;
};

// Returns false and leaves role untouched for kinds that follow no command. Mixed surfaces take a
// single role: an elevon is typed as an aileron and a ruddervator as an elevator, which also
// decides the slots they fill in wireAircraft.
bool roleOf(Kind k, SurfaceRole& role) {
  switch (k) {
    case Kind::Aileron:
    case Kind::Elevon: role = {ControlSurfaceType::AILERON, 20}; return true;
    case Kind::Elevator:
    case Kind::Ruddervator: role = {ControlSurfaceType::ELEVATOR, 25}; return true;
    case Kind::Rudder: role = {ControlSurfaceType::RUDDER, 25}; return true;
    case Kind::Flap: role = {ControlSurfaceType::FLAP, 12}; return true;
    default: return false;
  }
}

// The objects below the root are created through here, which puts them on the aircraft layer that
// the nose camera hides. The pose is relative to the parent.
GameObject& child(GameObject& parent, const std::string& name, const Vector3& localPosition,
                  const Quaternion& localRotation = Quaternion::identity()) {
  GameObject& go = parent.addChild(name);
  go.setLayer(AircraftLayers::kAircraft);
  go.transform().setLocalPosition(localPosition);
  go.transform().setLocalRotation(localRotation);
  return go;
}

// A soft round particle of the default particle material, tinted.
eng::ParticleSystem& emitter(GameObject& go, eng::Color colour, int maxParticles) {
  auto& ps = go.addComponent<eng::ParticleSystem>();
  go.addComponent<eng::ParticleSystemRenderer>();
  ps.main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  ps.main.startColor = eng::MinMaxGradient(colour);
  ps.main.maxParticles = maxParticles;
  ps.shape.shapeType = eng::ParticleSystemShapeType::Cone;
  ps.shape.angle = 8;
  ps.shape.radius = 0.05f;
  // The emitter faces the aircraft's nose; the particles leave backward.
  ps.shape.rotation = Vector3(0, 180, 0);
  return ps;
}

}  // namespace

std::unique_ptr<GameObject> AircraftModelBuilder::build(const AircraftAssets& assets) {
  return AircraftModelBuilder(assets).run();
}

AircraftModelBuilder::AircraftModelBuilder(const AircraftAssets& assets)
    : a_(assets), spec_(assets.spec), geo_(assets.geometry), tune_(assets.tuning) {}

// Null for an unknown name; callers use that to skip optional parts or to fall back to the model
// object. For a retracting leg the entry is the inner mesh frame, not the animated object above
// it.
GameObject* AircraftModelBuilder::part(const std::string& name) const {
  const auto it = parts_.find(name);
  return it == parts_.end() ? nullptr : it->second;
}

// The order carries data: the wheel plan gives the lift, and the lift places the model before
// anything hangs on it. Parts must exist before the gear and engines look up visible wheels and
// blades by name, and engines before effects, sounds and wiring use the first one. Handing out
// root_ leaves the builder without a tree, so a builder serves for one run.
std::unique_ptr<GameObject> AircraftModelBuilder::run() {
  planWheels();
  lift_ = groundLift();
  root_ = std::make_unique<GameObject>(spec_.key);
  root_->setLayer(AircraftLayers::kAircraft);
  model_ = &child(*root_, "Model", Vector3(0, lift_, 0));
  buildParts();
  buildGear();
  buildEngines();
  buildEffects();
  centerOfGravity_ = &child(*root_, "CenterOfGravity", rootLocal(tune_.centreOfMass));
  buildSounds();
  buildShadow();
  buildDestruction();
  buildBody();
  wireAircraft();
  fillPartRecords();
  return std::move(root_);
}

// ---- gear plan ----

void AircraftModelBuilder::planWheels() {
  const float scale = geo_.scale();
  const float length = spec_.lengthM * scale;
  // The plan of a leg's visible wheel, before its role is known; false when the model lacks the wheel.
  auto legWheel = [&](const auto& leg, WheelPlan& w) {
    const AircraftPart* wheel = geo_.part(leg.wheel);
    if (!wheel) return false;
    w.wheelPart = leg.wheel;
    w.side = leg.side;
    w.axle = geo_.modelPosition(*wheel);
    w.radius = leg.wheelRadius * scale;
    return true;
  };
  if (wheeled(spec_.gear.layout)) {
    for (const auto& leg : geo_.layout().legs) {
      WheelPlan w;
      if (!legWheel(leg, w)) continue;
      // Centre wheels steer and side wheels are the main pair. The holder names act as keys:
      // groundLift looks for "GearRight" and wireAircraft sorts the holders by name.
      w.main = leg.side != AircraftSide::Centre;
      w.steers = !w.main;
      w.holder = leg.side == AircraftSide::Left ? "GearLeft" : leg.side == AircraftSide::Right ? "GearRight" : "GearFrontOrTail";
      wheels_.push_back(w);
    }
  } else if (spec_.gear.layout == Layout::TailSitter) {
    // Wheels at the tips of the cross-shaped tail; the two on the tailplane are the "main" pair.
    int extra = 0;
    for (const auto& leg : geo_.layout().legs) {
      WheelPlan w;
      if (!legWheel(leg, w)) continue;
      // A wheel further out sideways than up or down sits on the tailplane. With wheels left,
      // right, top and bottom, in that order, the holders become GearLeft, GearRight,
      // GearFrontOrTail and Gear1; the last still gets a collider but fills no named slot on the
      // aircraft.
      const bool onTailplane = std::fabs(w.axle.x) > std::fabs(w.axle.y);
      if (onTailplane && leg.side == AircraftSide::Left) {
        w.holder = "GearLeft";
        w.main = true;
      } else if (onTailplane && leg.side == AircraftSide::Right) {
        w.holder = "GearRight";
        w.main = true;
      } else if (std::none_of(wheels_.begin(), wheels_.end(), [](const WheelPlan& p) { return p.holder == "GearFrontOrTail"; })) {
        w.holder = "GearFrontOrTail";
      } else {
        w.holder = "Gear" + std::to_string(++extra);
      }
      wheels_.push_back(w);
    }
  } else {
    // Belly, hull, floats and skids slide on skids: wheel colliders without a visible wheel, left,
    // right and ahead, on the ground line of the resting attitude below every solid part.
    const eng::Bounds fuselage = geo_.part("Fuselage")->mesh.computeBounds();
    const float zMid = tune_.centreOfMass.z;
    // The larger of a fuselage share and a span share wins, so a slim fuselage still gets a usable
    // track. A 1.5 m span at 3.33 units per metre gives at least 0.08 * 4.995, about 0.40 units to
    // either side.
    float track = std::max(0.6f * fuselage.extents.x, 0.08f * spec_.wingspanM * scale);
    float zMain = zMid - 0.08f * length;
    if (spec_.gear.layout == Layout::Floats)
      if (const AircraftPart* f = geo_.part("FloatR")) {
        track = std::fabs(geo_.modelPosition(*f).x);
        zMain = geo_.modelPosition(*f).z - 0.05f * length;
      }
    // The front skid stays at least a tenth of the length behind the foremost point of the parts,
    // even when the centre of mass lies far forward.
    const float zFront = std::min(zMid + 0.3f * length, geo_.modelBounds().max().z - 0.1f * length);
    // The ground line of the resting model: through the main contact, rising toward the tail by the
    // start angle.
    const float slope = std::tan(spec_.startAngleDeg * eng::math::kDeg2Rad);
    float contact = 1e9f;
    for (const AircraftPart& p : geo_.parts()) {
      if (!solid(p.kind)) continue;
      for (const Vector3& v : p.mesh.positions) {
        const Vector3 m = geo_.toModel(p, v);
        // Slides the vertex along the ground slope to the main contact's z, so that heights
        // compare on one line. At 5 degrees the slope is about 0.087: a vertex 1 unit behind the
        // contact at y = -0.20 counts as -0.287 and so beats one at -0.25 level with the contact.
        contact = std::min(contact, m.y + (m.z - zMain) * slope);
      }
    }
    contact -= AircraftFlightTuning::kGroundClearance * length;
    const float r = 0.025f * length;
    // Follows the same line forward: with a slope of 0.087 and 2 units between the contacts, the
    // front one lies 0.174 lower in the model frame, which comes level once the nose is up. The
    // axles go one radius above the line, and the empty wheel name marks a contact with nothing
    // visible.
    const float yFront = contact - (zFront - zMain) * slope;
    wheels_.push_back({"GearLeft", "", AircraftSide::Left, Vector3(-track, contact + r, zMain), r, true, false});
    wheels_.push_back({"GearRight", "", AircraftSide::Right, Vector3(track, contact + r, zMain), r, true, false});
    wheels_.push_back({"GearFrontOrTail", "", AircraftSide::Centre, Vector3(0, yFront + r, zFront), r, false, true});
  }
}

// The height of the model frame above the root's pivot that puts the contact of the right main wheel
// (with its spring at its target) on the root's level once the aircraft base class has pitched the
// model by its starting angle about that contact, as it computes it (straight down from the mount).
float AircraftModelBuilder::groundLift() const {
  const WheelPlan* right = nullptr;
  for (const auto& w : wheels_)
    if (w.holder == "GearRight") right = &w;
  // Without a right main wheel there is no contact to compute from, so the geometry's own ground
  // height is brought to the root's level.
  if (!right) return -geo_.groundHeight();
  const float travel = 0.5f * right->radius;
  const float h = right->radius + travel * tune_.suspension.targetPosition;
  const Vector3 up = suspensionTurn() * Vector3::up();
  // Must match the holder position in buildGear, or the aircraft would start above or below the
  // ground. With no start angle, d comes out zero and the lift is the radius minus the axle
  // height: a radius of 0.1 and an axle at y = -0.5 give 0.6, whatever the spring target.
  const Vector3 mount = right->axle + up * (travel * tune_.suspension.targetPosition);
  const Vector3 contact = right->axle - up * right->radius;
  const Vector3 d(contact.x, contact.y + h - mount.y, contact.z - mount.z);
  const Vector3 turned = Quaternion::euler(-spec_.startAngleDeg, 0, 0) * d;
  return h - mount.y - turned.y;
}

// The suspensions lean forward by the start angle, so that they stand upright once the aircraft
// rests on its gear nose up (the tail sitter's run along its tail); upright suspensions carry the
// weight without pushing the resting aircraft backward.
Quaternion AircraftModelBuilder::suspensionTurn() const { return Quaternion::euler(spec_.startAngleDeg, 0, 0); }

// ---- parts ----

void AircraftModelBuilder::buildParts() {
  const auto& parts = geo_.parts();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Index i ties a part to its mesh in partMeshes, so both lists must keep the same order. The
    // geometry puts parents before children, which is why the lookup by name finds a parent
    // already built; an unknown one falls back to the model.
    const AircraftPart& p = parts[i];
    GameObject* parent = p.parent.empty() ? model_ : part(p.parent);
    if (!parent) parent = model_;
    GameObject& frame = p.retracts ? addRetractingLeg(p, *parent) : child(*parent, p.name, p.localPosition, p.localRotation);
    frame.addComponent<eng::MeshFilter>().setSharedMesh(a_.partMeshes[i]);
    frame.addComponent<eng::MeshRenderer>().setSharedMaterial(a_.material(p.material));
    parts_[p.name] = &frame;
    if (solid(p.kind)) {
      auto& collider = frame.addComponent<eng::MeshCollider>();
      collider.setConvex(true);
      collider.setSharedMesh(a_.partMeshes[i]->sharedData());
    }
    SurfaceRole role{};
    if (roleOf(p.kind, role)) {
      auto& surface = frame.addComponent<Ventrix::AirplaneControlSurface>();
      surface.type = role.type;
      surface.maxAngle = role.maxAngle;
      // Hinges are +X with a positive angle taking the trailing edge down (to the right on fins).
      // A positive roll command rolls left: the right aileron goes down, the left one up; a
      // positive yaw command yaws left: the rudder's trailing edge goes left.
      const bool reversed = (role.type == ControlSurfaceType::AILERON && p.side == AircraftSide::Left) ||
                            role.type == ControlSurfaceType::RUDDER;
      surface.rotationAxis = reversed ? Vector3(-1, 0, 0) : Vector3(1, 0, 0);
      surface.surfaceObjects.push_back(frame);
      surfaces_.emplace_back(&surface, p.side);
    }
  }
}

// A folding leg turns about its local x axis by the animation's angle, keeping its rest heading: the
// animated object is turned about the vertical only, so its x axis is the horizontal fold line with the
// sense that makes this leg's animation angle fold it up; the mesh hangs below it in its own frame.
GameObject& AircraftModelBuilder::addRetractingLeg(const AircraftPart& p, GameObject& parent) {
  using Type = VXGearAnimation::GEAR_ANIMATION_TYPE;
  Vector3 foldToward;
  for (const auto& leg : geo_.layout().legs)
    if (leg.leg == p.name) foldToward = leg.foldToward;
  const bool left = p.side == AircraftSide::Left;
  // Relies on the side's numeric value having the sign of its X, so that the product is positive
  // when the wheel swings away from the centre line. For a right leg foldToward.x = 0.3 then means
  // outward, for a left leg inward.
  const bool outward = p.side != AircraftSide::Centre && foldToward.x * static_cast<float>(p.side) > 0;
  const Type type = outward ? Type::ROTATE_OUTSIDE_90 : Type::ROTATE_INSIDE_90;
  // The sign is +1 for a left leg folding inward or a right leg folding outward, and -1 for the
  // opposite cases; a centre leg counts as inward and not left, so it gets -1.
  const float sense = (outward ? -1.0f : 1.0f) * (left ? 1.0f : -1.0f);
  Vector3 axis = p.localRotation * p.axis;
  axis.y = 0;
  axis = axis.normalized() * sense;
  if (axis == Vector3::zero()) axis = Vector3::right();
  // The yaw that takes +X onto the fold axis: an axis of (0, 0, -1) gives atan2(1, 0), 90 degrees.
  // The axis lost its height first because a yaw alone cannot tilt it.
  const float heading = std::atan2(-axis.z, axis.x) * eng::math::kRad2Deg;
  const Quaternion rest = Quaternion::euler(0, heading, 0);

  GameObject& leg = child(parent, p.name, p.localPosition, rest);
  auto& animation = leg.addComponent<VXGearAnimation>();
  animation.gearAnimationType = type;
  animation.isLeftWheel = left;
  animation.toAnimate = leg.transform();
  legAnimations_.push_back(&leg);
  // Undoes the yaw of the outer object, so that at rest the two rotations multiply back to the
  // part's own. The animation turns the outer object, and the mesh keeps its modelled pose inside
  // it.
  return child(leg, p.name + "Frame", Vector3::zero(), rest.inverse() * p.localRotation);
}

// ---- gear ----

void AircraftModelBuilder::buildGear() {
  const float target = tune_.suspension.targetPosition;
  for (const WheelPlan& w : wheels_) {
    const float travel = 0.5f * w.radius;
    const Quaternion turn = suspensionTurn();
    const Vector3 up = turn * Vector3::up();
    // The mount sits above the axle by the travel left at the spring's target: a radius of 0.1 and
    // a target of 0.5 give a travel of 0.05 and a mount 0.025 up the leaning strut. groundLift
    // repeats this sum, so change both together.
    GameObject& holder = child(*model_, w.holder, w.axle + up * (travel * target), turn);
    auto& collider = holder.addComponent<eng::WheelCollider>();
    collider.radius = w.radius;
    collider.suspensionDistance = travel;
    collider.suspensionSpring = tune_.suspension;
    collider.mass = tune_.wheelColliderMass;
    collider.forwardFriction = tune_.forwardFriction;
    collider.sidewaysFriction = tune_.sidewaysFriction;
    auto& wheel = holder.addComponent<Ventrix::AirplaneWheel>();
    wheel.brakeForce = tune_.brakeTorque * w.radius;
    wheel.canSteer = w.steers;
    wheel.steerAngle = tune_.steerAngle;
    // Retracting wheels move with their legs instead. A leaning suspension only adds spin to a wheel
    // turning about its axle.
    const bool followsSuspension = !w.wheelPart.empty() && !spec_.gear.retracts;
    if (followsSuspension)
      if (GameObject* visible = part(w.wheelPart)) wheel.wheelObject = *visible;
    // Both lists gain one entry per planned wheel, so they share their index with wheels_, and
    // wireAircraft depends on that. Skipping a wheel in this loop would shift the rest.
    gearHolders_.push_back(&holder);
    airplaneWheels_.push_back(&wheel);
  }
}

// ---- engines ----

void AircraftModelBuilder::buildEngines() {
  const auto& mounts = geo_.engines();
  // A model without engine mounts still gets one engine object, at the model's origin, pointing
  // forward and without a propeller, because later steps read engines_.front() without a test.
  const std::size_t count = std::max<std::size_t>(1, mounts.size());
  for (std::size_t i = 0; i < count; ++i) {
    const AircraftGeometry::EngineMount mount = i < mounts.size() ? mounts[i] : AircraftGeometry::EngineMount{};
    const Quaternion facing = Quaternion::lookRotation(mount.direction);
    GameObject& go = child(*model_, "Engine" + std::to_string(i + 1), mount.position, facing);
    auto& engine = go.addComponent<Ventrix::AirplaneEngine>();
    // Spreads the tuned total over the objects actually made. If the tuning counts 2 engines of 10
    // and the geometry has 1 mount, that mount gets 10 * 2 / 1 = 20, so the sum is kept.
    engine.maxForce = tune_.thrustPerEngine * static_cast<float>(tune_.engines) / static_cast<float>(count);
    engine.maxRPM = tune_.maxRPM;
    auto& propeller = go.addComponent<Ventrix::AirplanePropeller>();
    if (GameObject* blades = mount.propeller.empty() ? nullptr : part(mount.propeller))
      propeller.primaryPropeller.push_back(*blades);
    if (GameObject* disc = mount.disc.empty() ? nullptr : part(mount.disc)) propeller.blurredPropeller.push_back(*disc);
    engine.propeller = propeller;
    engines_.push_back(&go);
  }
  fuelTank_ = &child(*model_, "FuelTank", tune_.centreOfMass);
  auto& tank = fuelTank_->addComponent<Ventrix::AirplaneFuelTank>();
  engines_.front()->getComponent<Ventrix::AirplaneEngine>()->fuelTank = tank;
}

// ---- effects ----

void AircraftModelBuilder::buildEffects() {
  const float scale = geo_.scale();
  // Effects grow with the span but not below 0.3 units: a 1.5 m aircraft at 3.33 units per metre
  // gets about 1.25, while one of 0.3 m would get 0.25 and takes the floor.
  const float size = std::max(0.3f, 0.25f * spec_.wingspanM * scale);
  const auto& fuselage = geo_.layout().fuselage().sections;
  const Vector3 tail = fuselage.back().centre * scale;

  smoke_ = &child(*model_, "Smoke", tail);
  eng::ParticleSystem& trail = emitter(*smoke_, eng::Color(0.95f, 0.95f, 0.95f, 0.8f), 600);
  // Both rates start at zero, so the trail emits nothing by itself; the smoke manager added below
  // is handed the system.
  trail.emission.rateOverTime = 0.0f;
  trail.emission.rateOverDistance = 0.0f;
  trail.main.startLifetime = eng::MinMaxCurve(3.0f, 5.0f);
  trail.main.startSpeed = eng::MinMaxCurve(0.2f, 0.8f);
  trail.main.startSize = eng::MinMaxCurve(0.6f * size, size);
  trail.sizeOverLifetime.enabled = true;
  trail.sizeOverLifetime.size = eng::MinMaxCurve(3.0f, eng::AnimationCurve::linear(0, 0.4f, 1, 1));
  auto& smoke = smoke_->addComponent<VXSmokeManager>();
  smoke.particle = trail;

  auto* firstEngine = engines_.front()->getComponent<Ventrix::AirplaneEngine>();
  using EK = AircraftRecord::EngineKind;
  const EK kind = spec_.engine.kind;
  const bool piston = kind == EK::Glow || kind == EK::Gas;
  const bool jet = kind == EK::Turbine || kind == EK::Edf || kind == EK::Rocket;
  // Other engine kinds get no exhaust objects, so exhausts_ stays empty and fillPartRecords lists
  // no jet bursts for them.
  if (!piston && !jet) return;
  const auto& mounts = geo_.engines();
  for (std::size_t i = 0; i < mounts.size(); ++i) {
    const auto& mount = mounts[i];
    Vector3 at = mount.position;
    if (!mount.nozzle.empty())
      if (const AircraftPart* nozzle = geo_.part(mount.nozzle)) at = geo_.modelPosition(*nozzle);
    GameObject& go = child(*model_, (jet ? "JetBurst" : "Exhaust") + std::to_string(i + 1), at,
                           Quaternion::lookRotation(mount.direction));
    if (jet) {
      eng::ParticleSystem& burst = emitter(go, eng::Color(1.0f, 0.7f, 0.35f, 0.6f), 300);
      burst.emission.rateOverTime = 60.0f;
      burst.main.startLifetime = eng::MinMaxCurve(0.15f, 0.3f);
      burst.main.startSpeed = eng::MinMaxCurve(1.0f, 2.0f);
      burst.main.startSize = eng::MinMaxCurve(0.1f * size, 0.2f * size);
      burst.forceOverLifetime.enabled = true;
      auto& manager = go.addComponent<VXJetBurstManager>();
      manager.engine = firstEngine;
      manager.particle = burst;
    } else {
      eng::ParticleSystem& puff = emitter(go, eng::Color(0.55f, 0.55f, 0.55f, 0.5f), 300);
      puff.emission.rateOverTime = 0.0f;
      puff.forceOverLifetime.enabled = true;
      auto& manager = go.addComponent<VXAcelerationSmokeManager>();
      manager.engine = firstEngine;
      manager.particle = puff;
      // Scales with the span around a 1.5 m reference: 1.5 m gives 1, while 0.6 m would give 0.4
      // and is held at 0.5, and 3.6 m would give 2.4 and is held at 2.
      manager.particleSizeMultiplier = std::clamp(spec_.wingspanM / 1.5f, 0.5f, 2.0f);
    }
    exhausts_.push_back(&go);
  }
}

// ---- sounds ----

void AircraftModelBuilder::buildSounds() {
  // The sounds hang on the root, not on the lifted model, so a model-frame position has to go
  // through rootLocal first. Without engine mounts the model's origin serves.
  sounds_ = &child(*root_, "Sounds", rootLocal(geo_.engines().empty() ? Vector3::zero() : geo_.engines().front().position));
  auto& sounds = sounds_->addComponent<VXAeromodeloSounds>();
  auto source = [&](const char* name, const std::shared_ptr<eng::AudioClip>& clip, bool loop) -> eng::AudioSource& {
    GameObject& go = child(*sounds_, name, Vector3::zero());
    auto& s = go.addComponent<eng::AudioSource>();
    s.setClip(clip);
    s.setLoop(loop);
    s.setPlayOnAwake(false);
    s.setSpatialBlend(1);
    s.setMinDistance(5);
    s.setMaxDistance(600);
    return s;
  };
  eng::AudioSource& idle = source("EngineIdle", a_.idleSound, true);
  eng::AudioSource& full = source("EngineFullThrottle", a_.fullThrottleSound, true);
  eng::AudioSource& crash = source("Crash", nullptr, false);
  sounds.audioSourceEngineIdle = idle;
  sounds.audioSourceEngineFullThrottle = full;
  sounds.audioSourceCrash = crash;
  sounds.lstCrashSounds = a_.crashSounds;
  // The engine gets its two sources as a pair or not at all, while the sound component receives
  // them in either case, even when a clip is null.
  if (a_.idleSound && a_.fullThrottleSound) {
    auto* engine = engines_.front()->getComponent<Ventrix::AirplaneEngine>();
    engine->idleSound = idle;
    engine->fullThrottleSound = full;
  }
}

void AircraftModelBuilder::buildShadow() {
  GameObject& go = child(*root_, "Shadow", Vector3::zero());
  auto& shadow = go.addComponent<VXDecalShadow>();
  shadow.textureDecal = a_.shadowTexture;
}

void AircraftModelBuilder::buildDestruction() {
  // Lifted by the same amount as the model, so the pieces line up with the intact aircraft they
  // stand in for.
  destruction_ = &child(*root_, "Destruction", Vector3(0, lift_, 0));
  const auto& debris = geo_.debris();
  for (std::size_t i = 0; i < debris.size(); ++i) {
    const AircraftPart& p = debris[i];
    GameObject& piece = child(*destruction_, p.name, p.localPosition, p.localRotation);
    piece.addComponent<eng::MeshFilter>().setSharedMesh(a_.debrisMeshes[i]);
    piece.addComponent<eng::MeshRenderer>().setSharedMaterial(a_.material(AircraftMaterialSlot::Paint));
    auto& collider = piece.addComponent<eng::MeshCollider>();
    collider.setConvex(true);
    collider.setSharedMesh(a_.debrisMeshes[i]->sharedData());
    piece.addComponent<VXDestructionPart>().mass = tune_.mass * p.massFraction;
  }
  // Starts inactive, so the pieces do not appear over the intact model.
  destruction_->setActive(false);
}

// ---- the root ----

void AircraftModelBuilder::buildBody() {
  auto& body = root_->addComponent<eng::Rigidbody>();
  body.setMass(tune_.mass);
  body.setDrag(tune_.linearDrag);
  body.setAngularDrag(tune_.angularDrag);
  // The mass centre and the inertia are set from the tuning rather than left to follow from the
  // colliders. The centre is converted because the body lives on the root, while the tuning gives
  // it in the model frame.
  body.setCenterOfMass(rootLocal(tune_.centreOfMass));
  body.setInertiaTensor(tune_.inertia);
  body.setMaxAngularVelocity(12);
  body.setCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
}

void AircraftModelBuilder::wireAircraft() {
  const float scale = geo_.scale();
  auto& input = root_->addComponent<Ventrix::AirplaneInputAxes>();
  input.maxFlaps = spec_.flapSteps;

  auto* firstEngine = engines_.front()->getComponent<Ventrix::AirplaneEngine>();
  auto& aero = root_->addComponent<Ventrix::AirplaneAerodynamics>();
  aero.maxSpeed = tune_.maxSpeedSetting;
  aero.maxSpeedIsMPH = true;
  aero.groundReleaseSpeed = tune_.releaseSpeed;
  aero.rBodyLerpSpeed = tune_.alignment;
  aero.liftCurve = tune_.liftCurve;
  aero.maxLiftPower = tune_.maxLiftPower;
  aero.flapLiftPower = tune_.flapLiftPower;
  aero.dragFactor = tune_.dragFactor;
  aero.flapDragFactor = tune_.flapDragFactor;
  aero.pitchSpeed = tune_.pitchSpeed;
  aero.rollSpeed = tune_.rollSpeed;
  aero.yawSpeed = tune_.yawSpeed;
  aero.yawSpeedOnFloor = tune_.yawSpeedOnFloor;
  aero.controlSurfaceEfficiency = tune_.controlSurfaceEfficiency;
  aero.gravityByThrottle = tune_.gravityByThrottle;
  aero.bankEffect = tune_.bankEffect;
  aero.multiBankEffect = tune_.multiBankEffect;
  aero.airplaneEngine = firstEngine;

  auto& controller = root_->addComponent<Ventrix::AirplaneController>();
  controller.weight = tune_.mass;
  controller.centerOfGravity = *centerOfGravity_;
  for (GameObject* e : engines_) controller.engines.push_back(e->getComponent<Ventrix::AirplaneEngine>());
  for (Ventrix::AirplaneWheel* w : airplaneWheels_) controller.wheels.push_back(w);
  for (const auto& surface : surfaces_) controller.controlSurfaces.push_back(surface.first);

  auto& paint = root_->addComponent<VXCustomizationOnAirplane>();
  paint.originalTexture = a_.paintTexture;
  paint.materialFuselagem.material = a_.material(AircraftMaterialSlot::Paint);
  paint.materialGlass.material = a_.material(AircraftMaterialSlot::Glass);
  // Gathers the renderers by material slot, so that the paint component knows which ones share a
  // material. For retracting legs part() returns the inner frame, which is the object holding the
  // renderer.
  for (const AircraftPart& p : geo_.parts()) {
    GameObject* go = part(p.name);
    auto* r = go ? go->getComponent<eng::MeshRenderer>() : nullptr;
    if (!r) continue;
    if (p.material == AircraftMaterialSlot::Paint) paint.materialFuselagem.lstRenders.push_back(r);
    if (p.material == AircraftMaterialSlot::Glass) paint.materialGlass.lstRenders.push_back(r);
  }

  auto& plane = root_->addComponent<VXAeromodelo>();
  plane.menuFamily = eng::text::enumParse<VX_STATICS::MENU_FAMILY>(spec_.family, true).value_or(VX_STATICS::MENU_FAMILY::NONE);
  plane.family = eng::text::enumParse<VX_STATICS::AIRCRAFT_FAMILY>(spec_.aircraftFamily).value_or(VX_STATICS::AIRCRAFT_FAMILY::NONE);
  plane.aircraftOriginalName = spec_.title;
  plane.aircraftName = spec_.title;
  // The record's start angle is nose up; a positive angle about X pitches the nose down here.
  plane.startingAngle = -spec_.startAngleDeg;
  for (std::size_t i = 0; i < wheels_.size(); ++i) {
    eng::Transform& t = gearHolders_[i]->transform();
    auto* collider = gearHolders_[i]->getComponent<eng::WheelCollider>();
    if (wheels_[i].holder == "GearLeft") {
      plane.gearLeft = t;
      plane.gearLeftCollider = collider;
    } else if (wheels_[i].holder == "GearRight") {
      plane.gearRight = t;
      plane.gearRightCollider = collider;
    } else if (wheels_[i].holder == "GearFrontOrTail") {
      plane.gearFrontOrTail = t;
      plane.gearFrontOrTailCollider = collider;
    }
    if (wheels_[i].main) (wheels_[i].side == AircraftSide::Left ? aero.wheelLeft : aero.wheelRight) = airplaneWheels_[i];
  }
  // The tail sitter stands on its tail: no runway rule holds it down.
  if (spec_.gear.layout == Layout::TailSitter) aero.wheelLeft = aero.wheelRight = nullptr;
  plane.wheelColliderMass = tune_.wheelColliderMass;
  plane.engine = engines_.front()->transform();
  plane.fuelTank = fuelTank_->transform();
  plane.centerOfGravity = centerOfGravity_->transform();
  plane.sounds = *sounds_;
  for (GameObject* leg : legAnimations_) plane.lstGearAnimation.push_back(leg->getComponent<VXGearAnimation>());
  plane.Wingspan = spec_.wingspanM * scale;
  plane.Lenght = spec_.lengthM * scale;
  plane.flaps = spec_.flapSteps;
  plane.airplaneInputAxes = input;
  plane.infos = aero;
  plane.airplaneEngine = firstEngine;
  plane.smoke = smoke_->getComponent<VXSmokeManager>();
  plane.destruction = *destruction_;
  // The first match in part order wins and later ones are ignored, as with the ailerons of stacked
  // wings. An aileron that is not on the left counts as right. Because of roleOf, elevons fill the
  // aileron slots and ruddervators the elevator slot, so a V-tail without a separate rudder leaves
  // plane.rudder unset here.
  for (const auto& [s, side] : surfaces_) {
    const bool left = side == AircraftSide::Left;
    if (s->type == ControlSurfaceType::ELEVATOR && !plane.elevator) plane.elevator = s;
    if (s->type == ControlSurfaceType::RUDDER && !plane.rudder) plane.rudder = s;
    if (s->type == ControlSurfaceType::AILERON && left && !plane.aileronLeft) plane.aileronLeft = s;
    if (s->type == ControlSurfaceType::AILERON && !left && !plane.aileronRight) plane.aileronRight = s;
  }
  // Wing-tip trail anchors at the tips of the lowest main wing's halves.
  const float tipX = 0.5f * spec_.wingspanM * scale;
  // The centre of mass is the fallback when no lowest right wing is found. Otherwise the anchor
  // goes to mid-chord at the tip; the layout values are metres and need the scale, while
  // centreOfMass is already in world units.
  float tipZ = tune_.centreOfMass.z;
  for (const auto& s : geo_.layout().surfaces)
    if (s.kind == Kind::Wing && s.stack == 1 && s.side == AircraftSide::Right)
      tipZ = (s.leadingEdgeAt(1) + s.chordDir * (0.5f * s.chordAt(1))).z * scale;
  trailLeft_ = &child(*model_, "WingTrailLeft", Vector3(-tipX, 0, tipZ));
  trailRight_ = &child(*model_, "WingTrailRight", Vector3(tipX, 0, tipZ));
  plane.wingTrailLeft = trailLeft_->transform();
  plane.wingTrailRight = trailRight_->transform();
}

void AircraftModelBuilder::fillPartRecords() {
  auto& record = model_->addComponent<VXAircraftParts>();
  using Pivot = VX_STATICS::AIRCRAFT_PIVOTS;
  // Adds the part's transform to its list and a matching pivot entry; a part without an object is
  // skipped. The reference is the direct parent, which for a retracting leg is the animated
  // object. Kinds that solid() excludes have no mesh collider to record.
  auto add = [&](VXAircraftParts::Parts& list, const AircraftPart& p, Pivot pivot) {
    GameObject* go = part(p.name);
    if (!go) return;
    list.push_back(go->transform());
    VXAircraftPivotsConfig config;
    config.pivotType = pivot;
    config.pivot = go->transform();
    config.reference = go->transform().parent();
    config.meshCollider = go->getComponent<eng::MeshCollider>();
    record.lstPivots.push_back(config);
  };
  for (const AircraftPart& p : geo_.parts()) {
    const bool left = p.side == AircraftSide::Left;
    switch (p.kind) {
      case Kind::Aileron:
      case Kind::Elevon:
        add(left ? record.aileronLeft : record.aileronRight, p, left ? Pivot::AILERON_LEFT : Pivot::AILERON_RIGHT);
        break;
      case Kind::Elevator:
      case Kind::Ruddervator: add(record.elevators, p, Pivot::ELEVATOR); break;
      case Kind::Rudder: add(record.rudder, p, Pivot::RUDDER); break;
      case Kind::Propeller: add(record.propeller, p, Pivot::PROPELLER); break;
      case Kind::PropellerDisc: add(record.propDisk, p, Pivot::PROPELLER_DISK); break;
      case Kind::GearLeg:
        // Side legs count as main gear whatever the layout, the tail sitter's included; a centre
        // leg is nose gear by its exact name and tail gear otherwise.
        if (p.side != AircraftSide::Centre)
          add(record.gearMain, p, Pivot::GEAR_WING);
        else if (p.name == "GearLegNose")
          add(record.gearNose, p, Pivot::GEAR_NOSE);
        else
          add(record.gearTail, p, Pivot::GEAR_REAR);
        break;
      case Kind::Float: add(record.floaters, p, Pivot::FLOATERS); break;
      case Kind::Canopy:
        if (GameObject* glass = part(p.name)) record.glass.push_back(glass->transform());
        break;
      default: break;
    }
  }
  // The component tells jet bursts from piston exhausts, which share the list but are not recorded
  // here.
  for (GameObject* e : exhausts_)
    if (e->getComponent<VXJetBurstManager>()) record.jetBursts.push_back(e->transform());
  // Wing-tip entries belong to no part and no list: they link the model with the trail anchors and
  // carry no collider.
  if (trailLeft_) record.lstPivots.push_back({Pivot::WING_TIP_LEFT, model_->transform(), trailLeft_->transform(), {}});
  if (trailRight_) record.lstPivots.push_back({Pivot::WING_TIP_RIGHT, model_->transform(), trailRight_->transform(), {}});
}

}  // namespace content
