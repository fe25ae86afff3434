// The validator of the generated fleet: every "Aircrafts/<key>" model, placed the way a map places it,
// carries everything the aircraft, the flight model, the effects and the paint read, wired to its own
// parts and to the record's values. One case per menu family, so the fleet builds in parallel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/aircraft/AircraftContent.h"
#include "content/aircraft/AircraftLayers.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/aircraft/VXAeromodeloSounds.h"
#include "game/aircraft/VXAircraftParts.h"
#include "game/aircraft/VXDecalShadow.h"
#include "game/aircraft/VXDestructionPart.h"
#include "game/aircraft/VXGearAnimation.h"
#include "game/flight/AirplaneController.h"
#include "game/flight/AirplaneWheel.h"
#include "game/menu/VXCustomizationOnAirplane.h"
#include "game/menu/VXInApps.h"
#include "game/shell/VXAirplanePropellerInterface.h"
#include "game/shell/VXJetBurstInterface.h"
#include "tests/content/aircraft/FleetEngine.h"

namespace {

using content::AircraftRecord;
using eng::GameObject;
using eng::Vector3;
using Layout = AircraftRecord::GearLayout;
using EngineKind = AircraftRecord::EngineKind;

// World units per metre of the record. expectModelData uses it to turn the record's sizes into the
// model's: a wingspan of 1.5 m must read 4.995, to within 0.001.
constexpr float kScale = 3.33f;

// Reads the table on the first call and hands out the same vector afterwards, so a case that walks
// all records parses the file once. The reference stays valid for the rest of the run.
const std::vector<AircraftRecord>& table() {
  static const std::vector<AircraftRecord> specs =
      content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json");
  return specs;
}

// Takes the ancestor first, the reverse of the call it wraps; swapping the arguments would turn
// the crash checks around.
bool isAncestor(const eng::Transform& ancestor, const eng::Transform& t) { return t.isChildOf(ancestor); }

// An ASSERT here, as in the other helpers, leaves only the helper it stands in; the loop then goes
// on to the next helper for the same model. The size is asserted to be exactly one before front()
// is read, since front() of an empty vector is undefined.
void expectCatalogueAgrees(const AircraftRecord& s) {
  const VXInAppPurchase* record = VXInApps::GetInApp(s.key);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->title, s.title);
  ASSERT_EQ(record->includeOn.size(), 1u);
  EXPECT_EQ(record->includeOn.front(), s.family);
}

// Compares pointers rather than values, so a model whose controller, aerodynamics or input axes
// were wired to another instance's components fails even when the numbers match.
void expectFlightModel(const AircraftRecord& s, GameObject& root, VXAeromodelo& p) {
  auto* body = root.getComponent<eng::Rigidbody>();
  auto* controller = root.getComponent<Ventrix::AirplaneController>();
  auto* aero = root.getComponent<Ventrix::AirplaneAerodynamics>();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(aero, nullptr);
  ASSERT_NE(root.getComponent<Ventrix::AirplaneInputAxes>(), nullptr);
  EXPECT_EQ(p.airplaneInputAxes.get(), root.getComponent<Ventrix::AirplaneInputAxes>());
  EXPECT_EQ(p.infos.get(), aero);
  EXPECT_GT(controller->weight, 0);
  EXPECT_FALSE(controller->engines.empty());
  // The first engine in the controller's list is the one the model and the aerodynamics must
  // share; with several engines, the order of that list matters.
  EXPECT_EQ(p.airplaneEngine.get(), controller->engines.front().get());
  EXPECT_EQ(aero->airplaneEngine.get(), p.airplaneEngine.get());
  EXPECT_EQ(controller->centerOfGravity.get(), &p.centerOfGravity->gameObject());
  // The lists must be as long as the number of components found under the root, inactive objects
  // included. A wheel or surface added to the model but not to the controller shows up as a
  // difference here.
  EXPECT_EQ(controller->wheels.size(), root.getComponentsInChildren<Ventrix::AirplaneWheel>(true).size());
  EXPECT_EQ(controller->controlSurfaces.size(),
            root.getComponentsInChildren<Ventrix::AirplaneControlSurface>(true).size());
  EXPECT_GT(controller->controlSurfaces.size(), 0u);
  // The main wheels hold it to the runway; the tail sitter stands on its tail instead.
  const bool tailSitter = s.gear.layout == Layout::TailSitter;
  // Checks both directions: both wheels must be set for the other layouts and both must be unset
  // for a tail sitter, so a stray reference fails as well as a lacking one.
  EXPECT_EQ(static_cast<bool>(aero->wheelLeft), !tailSitter);
  EXPECT_EQ(static_cast<bool>(aero->wheelRight), !tailSitter);
  // Weight is a mass in kilograms, so it is multiplied by gravity before it is compared with a
  // force. For 2.05 kg the lift must exceed about 20.1 N.
  EXPECT_GT(aero->liftCurve.evaluate(1) * aero->maxLiftPower, controller->weight * 9.81f);
  for (const auto& engine : controller->engines) {
    ASSERT_TRUE(engine);
    EXPECT_GT(engine->maxForce, 0);
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.98 or more
    // lets an engine point at most about 11.5 degrees away from the nose.
    EXPECT_NEAR(Vector3::dot(engine->transform().forward(), root.transform().forward()), 1, 0.02f);
    EXPECT_NE(engine->gameObject().getComponent<VXAirplanePropellerInterface>(), nullptr);
  }
}

// Each gear leg and its collider are separate references on the model, and both must lead to the
// same object, or the leg that is drawn and the wheel that touches the ground could differ.
void expectGear(const AircraftRecord& s, GameObject& root, VXAeromodelo& p) {
  ASSERT_TRUE(p.gearRight);
  ASSERT_TRUE(p.gearLeft);
  ASSERT_TRUE(p.gearFrontOrTail);
  EXPECT_EQ(p.gearRight->gameObject().getComponent<eng::WheelCollider>(), p.gearRightCollider.get());
  EXPECT_EQ(p.gearLeft->gameObject().getComponent<eng::WheelCollider>(), p.gearLeftCollider.get());
  EXPECT_EQ(p.gearFrontOrTail->gameObject().getComponent<eng::WheelCollider>(), p.gearFrontOrTailCollider.get());
  // x grows toward the right wing, so this catches a swapped pair that the collider checks above
  // would accept.
  EXPECT_GT(p.gearRight->position().x, p.gearLeft->position().x);
  for (auto* w : root.getComponentsInChildren<eng::WheelCollider>(true)) {
    EXPECT_GT(w->radius, 0);
    EXPECT_GT(w->suspensionDistance, 0);
    EXPECT_NE(w->gameObject().getComponent<Ventrix::AirplaneWheel>(), nullptr);
  }
  // Holds both ways: retracting gear needs at least one animation, and fixed gear must have none.
  EXPECT_EQ(!p.lstGearAnimation.empty(), s.gear.retracts);
  for (const auto& g : p.lstGearAnimation) {
    ASSERT_TRUE(g);
    // The list holds a more general type, so the cast confirms the concrete class before its
    // target can be checked.
    auto* anim = dynamic_cast<VXGearAnimation*>(g.get());
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->toAnimate);
  }
  // The sign turns over between record and model: 10 degrees in the record must arrive as -10.
  EXPECT_NEAR(p.startingAngle, -s.startAngleDeg, 1e-4f);
}

void expectEffectsAndSounds(const AircraftRecord& s, GameObject& root, VXAeromodelo& p) {
  ASSERT_TRUE(p.smoke);
  EXPECT_TRUE(p.smoke->particle);
  ASSERT_TRUE(p.sounds);
  auto* sounds = p.sounds->getComponent<VXAeromodeloSounds>();
  ASSERT_NE(sounds, nullptr);
  ASSERT_TRUE(sounds->audioSourceEngineIdle && sounds->audioSourceEngineFullThrottle && sounds->audioSourceCrash);
  EXPECT_EQ(sounds->lstCrashSounds.size(), 3u);
  // The engine must drive the very sources the sounds component holds, not equal copies; otherwise
  // what one starts the other could not stop.
  EXPECT_EQ(p.airplaneEngine->idleSound.get(), sounds->audioSourceEngineIdle.get());
  EXPECT_EQ(p.airplaneEngine->fullThrottleSound.get(), sounds->audioSourceEngineFullThrottle.get());
  EXPECT_TRUE(sounds->audioSourceEngineIdle->clip());
  EXPECT_TRUE(sounds->audioSourceEngineIdle->loop());
  // Propellers spin and blur; jets burst.
  auto* propeller = p.engine->gameObject().getComponent<VXAirplanePropellerInterface>();
  ASSERT_NE(propeller, nullptr);
  // Together with the burst check this splits the fleet: a propeller record has discs and no
  // burst, a jet has a burst and no discs, and a record of engine kind None has neither. The
  // propeller component itself must exist in all three cases.
  EXPECT_EQ(propeller->primaryPropeller.empty(), !s.hasPropeller());
  EXPECT_EQ(propeller->blurredPropeller.size(), propeller->primaryPropeller.size());
  const bool jet = s.engine.kind == EngineKind::Turbine || s.engine.kind == EngineKind::Edf ||
                   s.engine.kind == EngineKind::Rocket;
  EXPECT_EQ(!root.getComponentsInChildren<VXJetBurstInterface>(true).empty(), jet);
  EXPECT_NE(root.getComponentInChildren<VXDecalShadow>(true), nullptr);
}

// The crash hides the model's parts and then finds the shadow and the sounds among the active
// objects; its debris is a handful of painted pieces whose masses make the aircraft's.
void expectCrashParts(const AircraftRecord& s, GameObject& root, VXAeromodelo& p) {
  auto* parts = root.getComponentInChildren<VXAircraftParts>(true);
  ASSERT_NE(parts, nullptr);
  const eng::Transform& intact = parts->transform();
  // Anything under the intact parts vanishes with them, so the shadow, the sounds and the centre
  // of gravity must hang elsewhere, while the gear must hang there.
  EXPECT_FALSE(isAncestor(intact, root.getComponentInChildren<VXDecalShadow>(true)->transform()));
  EXPECT_FALSE(isAncestor(intact, p.sounds->transform()));
  EXPECT_FALSE(isAncestor(intact, p.centerOfGravity.get()->transform()));
  EXPECT_TRUE(isAncestor(intact, p.gearRight.get()->transform()));
  ASSERT_TRUE(p.destruction);
  // The solid parts go with the intact model, so no hidden collider meets the debris.
  for (auto* c : root.getComponentsInChildren<eng::Collider>(true)) {
    // Debris has colliders of its own and is meant to outlive the intact model, so its subtree is
    // left out of this rule.
    if (isAncestor(p.destruction->transform(), c->transform())) continue;
    EXPECT_TRUE(isAncestor(intact, c->transform())) << c->gameObject().name();
  }
  // Debris must start inactive, which is why the search for its pieces asks for inactive objects
  // too.
  EXPECT_FALSE(p.destruction->activeSelf());
  const auto pieces = p.destruction->getComponentsInChildren<eng::MeshCollider>(true);
  EXPECT_GE(pieces.size(), 3u);
  float total = 0;
  for (auto* piece : pieces) {
    EXPECT_TRUE(piece->convex());
    auto* mass = piece->gameObject().getComponent<VXDestructionPart>();
    ASSERT_NE(mass, nullptr);
    EXPECT_GT(mass->mass, 0);
    total += mass->mass;
    EXPECT_NE(piece->gameObject().getComponent<eng::MeshRenderer>(), nullptr);
  }
  // The tolerance is one percent of the summed masses, so pieces adding up to 2 kg may miss the
  // controller's weight by 0.02 kg.
  EXPECT_NEAR(total, root.getComponent<Ventrix::AirplaneController>()->weight, 0.01f * total);
  // Sums the three lists, so one entry in any of them is enough; a model without a propeller
  // passes on its gear or elevators.
  EXPECT_GT(parts->gearMain.size() + parts->propeller.size() + parts->elevators.size(), 0u);
  (void)s;
}

void expectPaint(const AircraftRecord& s, GameObject& root) {
  auto* paint = root.getComponent<VXCustomizationOnAirplane>();
  ASSERT_NE(paint, nullptr);
  ASSERT_NE(paint->originalTexture, nullptr);
  EXPECT_EQ(paint->originalTexture->width(), 512);
  EXPECT_EQ(paint->originalTexture->height(), 512);
  // Must hold before the loop, which compares every renderer's material with that of front().
  ASSERT_FALSE(paint->materialFuselagem.lstRenders.empty());
  for (const auto& r : paint->materialFuselagem.lstRenders) {
    ASSERT_TRUE(r);
    // Applied at initialisation: the renderers share one material showing the base texture.
    EXPECT_EQ(r->sharedMaterial(), paint->materialFuselagem.lstRenders.front()->sharedMaterial());
    EXPECT_EQ(r->sharedMaterial()->mainTexture(), paint->originalTexture);
    const auto* filter = r->gameObject().getComponent<eng::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    for (const auto& uv : filter->sharedMesh()->uv()) {
      // ASSERT stops at the first coordinate outside 0 to 1, instead of reporting a failure for
      // each vertex of a badly mapped mesh.
      ASSERT_GE(uv.x, 0);
      ASSERT_LE(uv.x, 1);
      ASSERT_GE(uv.y, 0);
      ASSERT_LE(uv.y, 1);
    }
  }
  (void)s;
}

void expectModelData(const AircraftRecord& s, GameObject& root, VXAeromodelo& p) {
  EXPECT_EQ(p.aircraftName, s.title);
  EXPECT_EQ(p.aircraftOriginalName, s.title);
  // The menu family is compared in capitals, so "packtrainer" must match an enumerator named
  // PACKTRAINER. The aircraft family is already in capitals in the record and is compared as it
  // stands.
  EXPECT_EQ(eng::text::enumName(p.menuFamily), eng::text::toUpperInvariant(s.family));
  EXPECT_EQ(eng::text::enumName(p.family), s.aircraftFamily);
  EXPECT_NEAR(p.Wingspan, s.wingspanM * kScale, 1e-3f);
  EXPECT_NEAR(p.Lenght, s.lengthM * kScale, 1e-3f);
  EXPECT_EQ(p.flaps, s.flapSteps);
  EXPECT_TRUE(p.engine && p.fuelTank && p.wingTrailLeft && p.wingTrailRight && p.centerOfGravity);
  EXPECT_LT(p.wingTrailLeft->position().x, p.wingTrailRight->position().x);
  // The root is put in by hand so that its own layer is checked whatever the search below returns.
  std::vector<GameObject*> all = {&root};
  for (auto* t : root.getComponentsInChildren<eng::Transform>(true)) all.push_back(&t->gameObject());
  for (GameObject* go : all) ASSERT_EQ(go->layer(), content::AircraftLayers::kAircraft) << go->name();
}

// Pitched onto its gear the way a map places it, it rests on the ground under its pivot: the main
// contact at height 0 and nothing solid below it.
void expectItRestsOnItsGear(const AircraftRecord& s, GameObject& root, VXAeromodelo& p) {
  // The contact point lies below the mount by the spring's resting share of the travel plus the
  // wheel radius. With a travel of 0.2, a target of 0.5 and a radius of 0.1 that is 0.2, so the
  // mount must stand 0.2 above the ground.
  const eng::WheelCollider& right = *p.gearRightCollider;
  const Vector3 mount = p.gearRight->position();
  const Vector3 down = -p.gearRight->up();
  const Vector3 contact =
      mount + down * (right.suspensionDistance * right.suspensionSpring.targetPosition + right.radius);
  EXPECT_NEAR(contact.y, 0, 0.01f);
  EXPECT_GT(p.gearRight->up().y, 0.999f);  // the suspension stands upright
  for (auto* w : root.getComponentsInChildren<eng::WheelCollider>(true)) {
    const Vector3 m = w->transform().position();
    // Uses the full travel rather than the resting share, so a nose or tail wheel passes if it can
    // touch the ground at its longest reach.
    const float reach = m.y - w->suspensionDistance - w->radius;
    EXPECT_LT(reach, 0.005f) << w->gameObject().name();  // every wheel reaches the ground
  }
  // Leaves out inactive objects, unlike the searches above, so the hidden debris hulls do not
  // count.
  for (auto* hull : root.getComponentsInChildren<eng::MeshCollider>()) {
    float lowest = 1e9f;
    // Vertices are taken to world space first, because the model may be pitched and its lowest
    // point then differs from the lowest one in the mesh.
    for (const Vector3& v : hull->sharedMesh()->positions) lowest = std::min(lowest, hull->transform().transformPoint(v).y);
    EXPECT_GT(lowest, 0.0f) << hull->gameObject().name();
  }
  (void)s;
}

// The parameter is a family name, compared as text with the family of each record.
class AircraftModelTest : public ::testing::TestWithParam<std::string> {};

TEST_P(AircraftModelTest, EveryModelOfTheFamilyCarriesWhatTheGameReads) {
  // Has to exist before the first model is asked for, since its constructor registers the content
  // that the model names refer to. Each family gets an engine of its own.
  balsa::test::FleetEngine fleet;
  ASSERT_GT(fleet.registered, 0);
  int built = 0;
  for (const AircraftRecord& s : table()) {
    if (s.family != GetParam()) continue;
    // Adds the key to every failure reported until the end of this pass, including those inside
    // the helpers, which do not name the aircraft themselves.
    SCOPED_TRACE(s.key);
    GameObject* root = VX_STATICS::instantiateAtZero(content::aircraftModelName(s.key));
    ASSERT_NE(root, nullptr);
    root->setName(s.key);
    auto* p = root->getComponent<VXAeromodelo>();
    ASSERT_NE(p, nullptr);
    p->setEnabled(false);
    // Must run before the helpers: expectPaint, for one, looks at the shared material that
    // initialisation applies.
    p->initializeAircraft();
    expectCatalogueAgrees(s);
    expectFlightModel(s, *root, *p);
    expectGear(s, *root, *p);
    expectEffectsAndSounds(s, *root, *p);
    expectCrashParts(s, *root, *p);
    expectPaint(s, *root);
    expectModelData(s, *root, *p);
    expectItRestsOnItsGear(s, *root, *p);
    // Removes the model at once, so the next one is built without it in the scene; no frame is
    // stepped here that could carry out a deferred removal.
    eng::destroyImmediate(root);
    ++built;
  }
  // Without this a misspelt family name would match no record and pass without building anything.
  EXPECT_GT(built, 0);
}

// A family new to the table must be added here too, or no case builds its models. The names double
// as test name suffixes, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, AircraftModelTest,
                         ::testing::Values("packaerobatic", "packtrainer", "packexclusive", "packspecial",
                                           "packglider", "packworldwar", "packmodernfighters", "packcommercial",
                                           "packfoamie"),
                         [](const auto& info) { return info.param; });

}  // namespace
