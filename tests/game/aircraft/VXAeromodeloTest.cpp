/*
 * Drives a complete model aircraft through a real engine with a silent audio backend, and checks
 * its crash, radio link, landing gear, start-up, smoke, readouts and stick input. The fixture's
 * build() assembles the aircraft and puts it in the active scene; tests then step time with
 * engine.frame() or frames(), or call the aircraft directly. Much of the traffic between aircraft,
 * HUD and input goes through static fields of VX_STATICS and VXAeromodeloInterface, so the fixture
 * resets them around each test. Settings, statics and helper objects that the start of flight
 * reads have to be in place before the first frame.
 */
#include "game/aircraft/VXAeromodelo.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/aircraft/VXAeromodeloSounds.h"
#include "game/aircraft/VXAircraftParts.h"
#include "game/aircraft/VXDestructionPart.h"
#include "game/aircraft/VXUIRadioInput.h"
#include "game/flight/AirplaneController.h"
#include "game/menu/VXCustomizationOnAirplane.h"
#include "game/shell/VXGameManagerInterface.h"
#include "game/shell/VXUIControlPanelInterface.h"

namespace {

using eng::Vector2;
using eng::Vector3;

// Starting an animation does nothing here, so a test sets animationPercent and animState itself
// and knows exactly what the aircraft reads in the next frame.
struct Gear : VXGearAnimationInterface {
  void startGearAnimation(bool) override {}
};

// Keeps each call as one row in the order smoke, gear, flap, so a test can check both the flags
// and how often the panel was updated.
struct ControlPanel : VXUIControlPanelInterface {
  std::vector<std::vector<bool>> calls;
  void updateButtons(bool smoke, bool gear, bool flap) override { calls.push_back({smoke, gear, flap}); }
};

// Replaces a crashed aircraft as the session driver does: the old one goes.
struct Session : VXGameManagerInterface {
  int reloads = 0;
  void startOverviewCamera() override {}
  void startFinishGameCamera() override {}
  void startAirplane() override {}
  void reloadAircraft() override {
    ++reloads;
    if (auto* old = eng::findObjectOfType<VXAeromodeloInterface>()) eng::destroy(&old->gameObject());
  }
};

// Holds fixed stick positions and counts the calls. In stick mode 2 the values arrive as yaw 0.25,
// throttle 1, roll -0.5 and pitch 0.75, all different, so a swapped axis would show.
struct Transmitter : VXTransmitterInput {
  int inits = 0;
  int reads = 0;
  void initRadioInput() override { ++inits; }
  void readInputs() override {
    ++reads;
    leftAxis = {0.25f, 1};
    rightAxis = {-0.5f, 0.75f};
  }
};

// What build() varies. The defaults give fixed gear, no flaps, a paint component and four pieces
// of debris, the two heaviest of equal mass so that the tie between them matters.
struct Options {
  bool gearAnimation = false;
  int flaps = 0;
  std::vector<float> debrisMasses = {2, 5, 5, 1};  // negative: a piece without a mass record
  bool debris = true;
  bool paint = true;
};

// A small aircraft as the model builder wires one, plus the names the crash instantiates.
class RcAircraftTest : public ::testing::Test {
 protected:
  // The statics outlive a test, so they are reset before anything is built. The crash prefabs are
  // bare objects whose factory counts each creation by name, which lets a test tell one explosion
  // from two.
  RcAircraftTest() {
    VX_STATICS::resetToDefaults();
    VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1;
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    for (const char* name : {"VXAircraft_Smoke", "VXAircraft_Explosion", "CANVAS_MISSION_FAILED"})
      engine.resources().addPrefab(name, [this, name] {
        ++instantiated[name];
        return std::make_unique<eng::GameObject>(name);
      });
  }
  // Some tests switch the device to DESKTOP. The constructor does not set the device, so the next
  // test relies on MOBILE being put back here.
  ~RcAircraftTest() override {
    VX_STATICS::resetToDefaults();
    VX_STATICS::setDevice(VX_STATICS::DEVICE::MOBILE);
  }

  // Assembles the aircraft as a detached tree, wires its references and hands it to the active
  // scene as the last step. The scene then owns it, and the fixture's pointers are borrowed from
  // it. Statics that should be seen at creation must be set before this call.
  VXAeromodelo& build(const Options& o = {}) {
    auto model = std::make_unique<eng::GameObject>("votec351");
    eng::GameObject& root = *model;
    body = &root.addComponent<eng::Rigidbody>();
    // Without gravity the aircraft stays where a test puts it, so the altitude after a frame is
    // that of the position set.
    body->setUseGravity(false);
    root.addComponent<eng::BoxCollider>();
    axes = &root.addComponent<Ventrix::AirplaneInputAxes>();
    auto& aero = root.addComponent<Ventrix::AirplaneAerodynamics>();
    root.addComponent<Ventrix::AirplaneController>();
    eng::GameObject& engineObject = root.addChild("Engine");
    auto& engine1 = engineObject.addComponent<Ventrix::AirplaneEngine>();
    aero.airplaneEngine = engine1;
    plane = &root.addComponent<VXAeromodelo>();
    plane->airplaneInputAxes = axes;
    plane->infos = aero;
    plane->airplaneEngine = engine1;
    // Both fields take the same number, so with an option of 2 the HUD statics FLAP and FLAP_MAX
    // both read 2.
    plane->flaps = o.flaps;
    plane->flap = o.flaps;

    eng::GameObject& intact = root.addChild("Model");
    intact.addComponent<VXAircraftParts>();
    eng::GameObject& fuselage = intact.addChild("Fuselage");
    fuselage.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube());
    auto& fuselageRenderer = fuselage.addComponent<eng::MeshRenderer>();
    fuselageRenderer.setSharedMaterial(std::make_shared<eng::Material>("Standard"));
    const char* legs[] = {"GearLeft", "GearRight", "GearFrontOrTail"};
    // The rest positions of the legs, in the order of the names above. The gear tests repeat these
    // numbers and scale their y, so the two must change together.
    const Vector3 mounts[] = {{-1, -0.8f, 0.2f}, {1, -0.8f, 0.2f}, {0, -0.6f, 2}};
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& leg = intact.addChild(legs[i]);
      leg.transform().setLocalPosition(mounts[i]);
      auto& wheel = leg.addComponent<eng::WheelCollider>();
      (i == 0 ? plane->gearLeft : i == 1 ? plane->gearRight : plane->gearFrontOrTail) = leg.transform();
      (i == 0 ? plane->gearLeftCollider : i == 1 ? plane->gearRightCollider : plane->gearFrontOrTailCollider) = wheel;
    }
    // Without an entry in lstGearAnimation the aircraft has fixed gear, and the pointer gear stays
    // null.
    if (o.gearAnimation) {
      gear = &intact.addChild("Leg").addComponent<Gear>();
      plane->lstGearAnimation.push_back(gear);
    }
    eng::GameObject& smokeObject = intact.addChild("Smoke");
    smokeParticles = &smokeObject.addComponent<eng::ParticleSystem>();
    auto& smoke = smokeObject.addComponent<VXSmokeManager>();
    smoke.particle = *smokeParticles;
    plane->smoke = smoke;

    eng::GameObject& cg = root.addChild("CenterOfGravity");
    plane->centerOfGravity = cg.transform();
    eng::GameObject& soundsObject = root.addChild("Sounds");
    sounds = &soundsObject.addComponent<VXAeromodeloSounds>();
    auto& crash = soundsObject.addChild("Crash").addComponent<eng::AudioSource>();
    sounds->audioSourceCrash = crash;
    sounds->lstCrashSounds = {eng::AudioClip::create("thump", 441, 1, 44100)};

    if (o.paint) {
      paint = &root.addComponent<VXCustomizationOnAirplane>();
      // The crash copies this renderer's material to the debris of a painted aircraft, so the list
      // must not be empty when paint is on.
      paint->materialFuselagem.lstRenders.push_back(&fuselageRenderer);
    }
    if (o.debris) {
      eng::GameObject& debris = root.addChild("Destruction");
      for (std::size_t i = 0; i < o.debrisMasses.size(); ++i) {
        eng::GameObject& piece = debris.addChild("Debris" + std::to_string(i));
        piece.transform().setLocalPosition({static_cast<float>(i), 0, 0});
        piece.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube());
        piece.addComponent<eng::MeshRenderer>().setSharedMaterial(std::make_shared<eng::Material>("Standard"));
        auto& hull = piece.addComponent<eng::MeshCollider>();
        hull.setConvex(true);
        hull.setSharedMesh(eng::Primitives::cube()->sharedData());
        // A negative mass leaves the component out altogether, which is how a test gets a piece
        // without a record.
        if (o.debrisMasses[i] >= 0) piece.addComponent<VXDestructionPart>().mass = o.debrisMasses[i];
      }
      // The debris waits hidden under the intact model; a full crash activates it.
      debris.setActive(false);
      plane->destruction = debris;
    }
    engine.scenes().activeScene().addRoot(std::move(model));
    return *plane;
  }

  // A quarter of a second is exact in binary, so sums of frames hit the time limits without
  // rounding: 20 frames are exactly 5 s and 60 are exactly 15 s.
  void frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }

  // A collision straight down at the given speed. Its single contact, at (4, 0, 7), is where the
  // explosion is expected to appear.
  static eng::Collision impact(float speed) {
    eng::Collision c;
    c.relativeVelocity = {0, -speed, 0};
    eng::ContactPoint p;
    p.point = {4, 0, 7};
    c.contacts.push_back(p);
    return c;
  }

  eng::Engine engine;
  // Creations by prefab name. Reading a missing name with [] inserts it with 0, so a check that
  // the map is empty has to come before such a lookup.
  std::map<std::string, int> instantiated;
  // Set by build() and valid while that aircraft is in the scene. The paint and gear pointers stay
  // null when their option is off.
  VXAeromodelo* plane = nullptr;
  eng::Rigidbody* body = nullptr;
  Ventrix::AirplaneInputAxes* axes = nullptr;
  VXAeromodeloSounds* sounds = nullptr;
  VXCustomizationOnAirplane* paint = nullptr;
  eng::ParticleSystem* smokeParticles = nullptr;
  Gear* gear = nullptr;
};

struct ImpactCase {
  const char* name;
  float speed;
  bool crashes;
};

class ImpactTest : public RcAircraftTest, public ::testing::WithParamInterface<ImpactCase> {};

// The limit itself is survived: 35 leaves the aircraft alive and 35.01 destroys it. The log line
// is expected in both cases, so it cannot depend on the crash.
TEST_P(ImpactTest, OnlyAnImpactFasterThan35Crashes) {
  VXAeromodelo& p = build();
  eng::log::Capture log;
  p.onCollisionEnter(impact(GetParam().speed));
  EXPECT_EQ(p.isAlive, !GetParam().crashes);
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "Colisão detectada:  " + eng::text::formatFloat(GetParam().speed)));
}

INSTANTIATE_TEST_SUITE_P(Speeds, ImpactTest,
                         ::testing::Values(ImpactCase{"Exactly35", 35, false}, ImpactCase{"Above35", 35.01f, true},
                                           ImpactCase{"Gentle", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RcAircraftTest, TheCrashLeavesTheWreckWhereItBrokeAndThrowsTheDebris) {
  VXAeromodelo& p = build({.debrisMasses = {2, 5, 5, -1}});
  // Set before the impact because the debris must inherit it, although the body itself ends up
  // kinematic.
  body->setVelocity({0, -40, 10});
  p.onCollisionEnter(impact(40));
  ASSERT_FALSE(p.isAlive);
  EXPECT_FALSE(p.getComponent<Ventrix::AirplaneController>()->enabled());
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(p.gameObject().getComponentInChildren<VXAircraftParts>(true)->gameObject().activeSelf());
  EXPECT_EQ(instantiated["VXAircraft_Smoke"], 1);
  EXPECT_EQ(instantiated["VXAircraft_Explosion"], 1);
  ASSERT_NE(eng::GameObject::find("VXAircraft_Explosion(Clone)"), nullptr);
  EXPECT_EQ(eng::GameObject::find("VXAircraft_Explosion(Clone)")->transform().position(), Vector3(4, 0, 7));
  // The smoke hangs on the centre of gravity, which moves to the heaviest piece below, so it
  // trails that piece rather than the empty aircraft.
  EXPECT_EQ(eng::GameObject::find("VXAircraft_Smoke(Clone)")->transform().parent(), &p.centerOfGravity->transform());
  EXPECT_TRUE(sounds->audioSourceCrash->isPlaying());
  EXPECT_TRUE(p.destruction->activeSelf());

  // Every piece flies on its own with the aircraft's motion; a piece without a mass record weighs 1;
  // the first of the two heaviest takes the centre of gravity.
  const float masses[] = {2, 5, 5, 1};
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* piece = eng::GameObject::find("Debris" + std::to_string(i));
    ASSERT_NE(piece, nullptr);
    // The pieces are cut loose from the aircraft and become roots of the scene.
    EXPECT_EQ(piece->transform().parent(), nullptr);
    auto* rb = piece->getComponent<eng::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass(), masses[i]);
    EXPECT_EQ(rb->velocity(), Vector3(0, -40, 10));
    EXPECT_TRUE(rb->useGravity());
    EXPECT_EQ(rb->collisionDetectionMode(), eng::CollisionDetectionMode::Continuous);
    EXPECT_FLOAT_EQ(rb->drag(), 0.1f);
  }
  // Debris1 and Debris2 both weigh 5. The earlier one wins, so the comparison for the heaviest has
  // to be strict.
  EXPECT_EQ(p.centerOfGravity->parent()->gameObject().name(), "Debris1");

  // A second impact only logs.
  p.onCollisionEnter(impact(80));
  EXPECT_EQ(instantiated["VXAircraft_Explosion"], 1);
}

TEST_F(RcAircraftTest, APaintedAircraftsDebrisCarriesThePaint) {
  VXAeromodelo& p = build();
  paint->customTexture = std::make_shared<eng::Texture2D>(8, 8);
  // Calling killMe directly crashes the aircraft whatever the speed; the limit of 35 applies to
  // collisions.
  p.killMe({});
  for (int i = 0; i < 4; ++i) {
    auto* renderer = eng::GameObject::find("Debris" + std::to_string(i))->getComponent<eng::MeshRenderer>();
    // Pieces with a collider take the fuselage's material.
    EXPECT_EQ(renderer->sharedMaterial(), paint->materialFuselagem.lstRenders.front()->sharedMaterial());
  }
}

TEST_F(RcAircraftTest, WithoutDebrisTheCrashStillPlaysAndLogsWhatIsMissing) {
  VXAeromodelo& p = build({.debris = false});
  eng::log::Capture log;
  p.killMe({});
  EXPECT_FALSE(p.isAlive);
  EXPECT_EQ(instantiated["VXAircraft_Explosion"], 1);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "has no debris object"));
  // With no piece to move to, the centre of gravity stays on the aircraft.
  EXPECT_EQ(p.centerOfGravity->parent(), &p.transform());
}

TEST_F(RcAircraftTest, OnTheTestMapACrashOnlyReloadsTheAircraft) {
  eng::Scene& map = engine.scenes().activeScene();
  (void)map;
  engine.sceneRegistry().add("SCENE_MAP_TEST", [](eng::Scene&) {});
  engine.scenes().loadScene("SCENE_MAP_TEST");
  // Lets the scene change take effect first, so that the session and the aircraft are created in
  // the test map and not in the scene being left.
  engine.frame(0.02);
  auto& session = eng::GameObject::create("Session").addComponent<Session>();
  VXAeromodelo& p = build();
  p.killMe({});
  // The second call must find the aircraft already dead; otherwise the session would count two
  // reloads.
  p.killMe({});
  EXPECT_FALSE(p.isAlive);
  EXPECT_EQ(session.reloads, 1);
  // The session has already asked for the aircraft's destruction, so these checks read it before
  // another frame runs.
  EXPECT_TRUE(instantiated.empty());
  EXPECT_FALSE(p.destruction->activeSelf());
  EXPECT_FALSE(body->isKinematic());
  // 70 frames are 17.5 s, past the 15 s after which the failure screen would come on another map.
  frames(70);
  EXPECT_EQ(instantiated["CANVAS_MISSION_FAILED"], 0);
}

TEST_F(RcAircraftTest, TheFailureScreenComesOnceAfterFifteenSeconds) {
  VXAeromodelo& p = build();
  engine.frame(0.25);
  p.killMe({});
  // The delay must be exceeded, not just reached: nothing appears at 15 s, and the next frame, at
  // 15.25 s, brings the screen. The 20 frames after that prove it is not created again.
  frames(60);  // exactly 15 s
  EXPECT_EQ(instantiated["CANVAS_MISSION_FAILED"], 0);
  frames(1);
  EXPECT_EQ(instantiated["CANVAS_MISSION_FAILED"], 1);
  frames(20);
  EXPECT_EQ(instantiated["CANVAS_MISSION_FAILED"], 1);
}

struct SignalCase {
  const char* name;
  int lostFrames;  // quarter seconds at or below 0
  float signal;
};

class RadioSignalTest : public RcAircraftTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(RadioSignalTest, TheThrottleIsCutOnlyAfterMoreThanFiveSecondsOutOfRange) {
  VXAeromodelo& p = build();
  // Disabled so that the direct calls below are what advances timerSignal, not the aircraft's own
  // update.
  p.setEnabled(false);
  // This frame fixes the time step. No other frame runs, so each radioSignal() call adds the same
  // 0.25 s: 20 calls reach 5 s and still return 1, while the 21st reaches 5.25 s and returns 0.
  engine.frame(0.25);
  VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 0;
  float signal = 1;
  for (int i = 0; i < GetParam().lostFrames; ++i) signal = p.radioSignal();
  EXPECT_EQ(signal, GetParam().signal);
  // Any strength above 0 counts as contact: even 0.2 gives back the full signal at once and clears
  // the timer, so short losses do not add up.
  VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 0.2f;
  EXPECT_EQ(p.radioSignal(), 1);
  EXPECT_EQ(p.timerSignal, 0);
}

INSTANTIATE_TEST_SUITE_P(Lost, RadioSignalTest,
                         ::testing::Values(SignalCase{"ExactlyFiveSeconds", 20, 1}, SignalCase{"JustOver", 21, 0},
                                           SignalCase{"Brief", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The share by which the gear is extended: 1 is fully out, 0 fully in.
struct GearCase {
  const char* name;
  float percent;
};

class GearLegsTest : public RcAircraftTest, public ::testing::WithParamInterface<GearCase> {};

// The percentage scales each leg's height and each wheel's mass, leaving x and z alone. At 0.5 the
// left leg goes from y -0.8 to -0.4 and its wheel from 20 to 10; at 0 the leg is level with its
// parent's origin and the wheel weighs nothing.
TEST_P(GearLegsTest, LegsRiseAndWheelsLightenWithTheFirstAnimation) {
  VXAeromodelo& p = build({.gearAnimation = true});
  engine.frame(0.25);
  gear->animationPercent = GetParam().percent;
  gear->animState = VXGearAnimationInterface::ANIM_STATE::GEAR_DOWN_TO_UP;
  engine.frame(0.25);
  const float f = GetParam().percent;
  EXPECT_EQ(p.gearLeft->localPosition(), Vector3(-1, -0.8f * f, 0.2f));
  EXPECT_EQ(p.gearRight->localPosition(), Vector3(1, -0.8f * f, 0.2f));
  EXPECT_EQ(p.gearFrontOrTail->localPosition(), Vector3(0, -0.6f * f, 2));
  for (auto* w : {p.gearLeftCollider.get(), p.gearRightCollider.get(), p.gearFrontOrTailCollider.get()})
    EXPECT_FLOAT_EQ(w->mass, 20 * f);
  EXPECT_EQ(p.lastGearState, 1);
}

INSTANTIATE_TEST_SUITE_P(Extension, GearLegsTest,
                         ::testing::Values(GearCase{"Out", 1}, GearCase{"Half", 0.5f}, GearCase{"In", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RcAircraftTest, FixedGearNeverMoves) {
  VXAeromodelo& p = build();
  engine.frame(0.25);
  // A command to the gear has nothing to animate here; 8 frames, or 2 s, leave the leg and the
  // wheel's mass as built.
  p.setAllGears(true);
  frames(8);
  EXPECT_EQ(p.gearRight->localPosition(), Vector3(1, -0.8f, 0.2f));
  EXPECT_FLOAT_EQ(p.gearRightCollider->mass, 20);
}

TEST_F(RcAircraftTest, TheStartOfFlightLoadsSensitivitiesAndSetsTheHud) {
  // The keys are the aircraft's name followed by the axis. ROLL is left unstored on purpose and
  // must read as 1.
  engine.settings().setFloat("votec351PITCH", 1.5f);
  engine.settings().setFloat("votec351YAW", 0.5f);
  auto& panel = eng::GameObject::create("Hud").addComponent<ControlPanel>();
  // These three start at the opposite of what is expected later, so the checks prove that the
  // aircraft wrote them.
  VX_STATICS::GEAR_DOWN = false;
  VX_STATICS::SUPRESS_AIRCRAFT_AUDIO = true;
  VX_STATICS::SMOKE_ON = true;
  build({.gearAnimation = true, .flaps = 2});
  EXPECT_FALSE(VX_STATICS::SMOKE_ON);  // cleared as the aircraft is created
  engine.frame(0.25);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_PITCH, 1.5f);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_ROLL, 1);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_YAW, 0.5f);
  // One call in total, with all three flags true because this aircraft has smoke, animated gear
  // and flaps.
  EXPECT_EQ(panel.calls, (std::vector<std::vector<bool>>{{true, true, true}}));
  EXPECT_EQ(VX_STATICS::FLAP, 2);
  EXPECT_EQ(VX_STATICS::FLAP_MAX, 2);
  EXPECT_TRUE(VX_STATICS::GEAR_DOWN);
  EXPECT_FALSE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
}

// The sensitivities multiply the sticks' authority every step; a stored NaN or infinity reads as 1.
TEST_F(RcAircraftTest, StoredSensitivitiesThatAreNotFiniteReadAsOne) {
  engine.settings().setFloat("votec351PITCH", std::numeric_limits<float>::quiet_NaN());
  engine.settings().setFloat("votec351ROLL", std::numeric_limits<float>::infinity());
  engine.settings().setFloat("votec351YAW", 0.5f);
  // Opened before the aircraft exists, so the warning given while loading is caught; it must name
  // the offending key.
  eng::log::Capture log;
  build();
  engine.frame(0.25);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_PITCH, 1);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_ROLL, 1);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_YAW, 0.5f);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "votec351PITCH"));
}

TEST_F(RcAircraftTest, TheSmokeSwitchActsOnTheNextFrameOnlyWhenItChanges) {
  VXAeromodelo& p = build();
  engine.frame(0.25);
  VX_STATICS::SMOKE_ON = true;
  engine.frame(0.25);
  EXPECT_TRUE(p.smoke->isActive);
  EXPECT_FLOAT_EQ(smokeParticles->emission.rateOverDistance.constant(), 10);
  // A rate set by hand acts as a marker. It survives a frame in which the switch stays on, which
  // shows that the smoke is not rewritten each frame; switching off then writes 0.
  smokeParticles->emission.rateOverDistance = 3.0f;
  engine.frame(0.25);
  EXPECT_FLOAT_EQ(smokeParticles->emission.rateOverDistance.constant(), 3);
  VX_STATICS::SMOKE_ON = false;
  engine.frame(0.25);
  EXPECT_FALSE(p.smoke->isActive);
  EXPECT_FLOAT_EQ(smokeParticles->emission.rateOverDistance.constant(), 0);
}

TEST_F(RcAircraftTest, ReadoutsAreWrittenEveryFrameEvenAfterTheCrash) {
  VXAeromodelo& p = build();
  p.transform().setPosition({0, 33.3f, 0});
  engine.frame(0.25);
  // The readout is the height divided by 3.33: 33.3 gives 10, and 66.6 after the crash gives 20.
  EXPECT_NEAR(VXAeromodeloInterface::ALTITUDE, 10, 1e-4f);
  p.killMe({});
  p.transform().setPosition({0, 66.6f, 0});
  engine.frame(0.25);
  EXPECT_NEAR(VXAeromodeloInterface::ALTITUDE, 20, 1e-4f);
}

TEST_F(RcAircraftTest, MobileSticksReachTheInputModule) {
  build();
  // In mode 2 the left stick is yaw and throttle, the right one roll and pitch. Left (0.3, 1) and
  // right (-0.4, -0.6) therefore give yaw 0.3, throttle 1, roll -0.4 and pitch -0.6.
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  VX_STATICS::INPUT_MOBILE_LEFT = {0.3f, 1};
  VX_STATICS::INPUT_MOBILE_RIGHT = {-0.4f, -0.6f};
  frames(3);  // past the module's start delay
  EXPECT_FLOAT_EQ(axes->pitchRaw, -0.6f);
  EXPECT_FLOAT_EQ(axes->rollRaw, -0.4f);
  EXPECT_FLOAT_EQ(axes->yawRaw, 0.3f);
  EXPECT_FLOAT_EQ(axes->throttleRaw, 1);
  EXPECT_FLOAT_EQ(plane->airplaneEngine->getRawThrottle(), 1);
}

TEST_F(RcAircraftTest, ADesktopBuildReadsItsTransmitterInsteadOfTheOnScreenSticks) {
  VX_STATICS::setDevice(VX_STATICS::DEVICE::DESKTOP);
  VXAeromodelo& p = build();
  Transmitter* made = nullptr;
  // The aircraft calls this hook during the frames, not in build(), so it can still be set here.
  // It adds the reader to the aircraft and keeps a pointer to it for the test.
  p.addTransmitterInput = [&made](eng::GameObject& aircraft) { return made = &aircraft.addComponent<Transmitter>(); };
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  // A decoy: if the on-screen stick were still read, pitch and roll would be 0.9 instead of the
  // transmitter's values.
  VX_STATICS::INPUT_MOBILE_RIGHT = {0.9f, 0.9f};
  frames(3);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->inits, 1);
  // One read per frame, beginning with the first.
  EXPECT_EQ(made->reads, 3);
  EXPECT_FLOAT_EQ(axes->pitchRaw, 0.75f);
  EXPECT_FLOAT_EQ(axes->rollRaw, -0.5f);
}

TEST_F(RcAircraftTest, AnUnpluggedTransmitterClosesTheThrottle) {
  VX_STATICS::setDevice(VX_STATICS::DEVICE::DESKTOP);
  VXAeromodelo& p = build();
  Transmitter* made = nullptr;
  p.addTransmitterInput = [&made](eng::GameObject& aircraft) { return made = &aircraft.addComponent<Transmitter>(); };
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  frames(3);
  ASSERT_NE(made, nullptr);
  EXPECT_GT(axes->throttle, 0.9f);  // left stick full up
  // A lost transmitter acts within one frame, unlike the radio range, which allows five seconds.
  // The raw stick value stays at 1 and the cut shows in the processed throttle.
  made->radioSignal = 0;
  frames(1);
  EXPECT_FLOAT_EQ(axes->throttleRaw, 1);
  EXPECT_FLOAT_EQ(axes->throttle, 0);
}

TEST_F(RcAircraftTest, AChosenTransmitterIsReadThroughItsStoredMapping) {
  VX_STATICS::setDevice(VX_STATICS::DEVICE::DESKTOP);
  // With a stored name and no hook, the aircraft adds a VXUIRadioInput to itself. As the device is
  // absent, its signal is 0 and the throttle stays closed.
  engine.settings().setString("JOYSTICK_SELECTED_NAME", "Taranis");  // chosen, not plugged in
  VXAeromodelo& p = build();
  frames(3);
  auto* reader = p.getComponent<VXUIRadioInput>();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(p.radioInput.get(), reader);
  EXPECT_EQ(reader->radioSignal, 0);
  EXPECT_FLOAT_EQ(axes->throttle, 0);
}

TEST_F(RcAircraftTest, ADesktopBuildWithoutATransmitterFliesIdleSticks) {
  VX_STATICS::setDevice(VX_STATICS::DEVICE::DESKTOP);
  build();
  // Neither a hook nor a stored name is given, so no reader exists. The on-screen stick must not
  // step in for it, and pitch stays 0.
  VX_STATICS::INPUT_MOBILE_RIGHT = {0.9f, 0.9f};
  frames(3);
  EXPECT_FLOAT_EQ(axes->pitchRaw, 0);
}

TEST_F(RcAircraftTest, TheDopplerLevelGoesToTheEngineSounds) {
  VXAeromodelo& p = build();
  auto& idle = p.gameObject().addChild("Idle").addComponent<eng::AudioSource>();
  // The engine's idle source is attached after the build, so the level has to reach whatever
  // source the engine holds at the time of the call.
  p.airplaneEngine->idleSound = idle;
  p.setAirplaneSoundsDooplerLevel(0.5f);
  EXPECT_FLOAT_EQ(idle.dopplerLevel(), 0.5f);
}

}  // namespace
