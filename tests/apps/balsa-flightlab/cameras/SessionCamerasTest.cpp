// The flight session's camera modes on the tutorial aircraft "votec351" in the flight lab: the chase
// camera lifted clear of the lab's ground while the model stands on it and following the climb-out
// from behind; the nose view hiding the model's own parts; the observer's doppler level on the
// engine sounds; the end-of-mission camera freezing the model and circling it while the game is
// paused.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/balsa-flightlab/FlightLab.h"
#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/session/VXCameraClear.h"
#include "game/session/VXCameraFinishMission.h"
#include "game/session/VXCameraFollow.h"
#include "game/session/VXCameraLookAt.h"
#include "game/session/VXCameraManager.h"
#include "game/shell/VXPlayerInterface.h"

namespace {

using balsa::flightlab::FlightLab;
using balsa::flightlab::TransmitterSticks;

class SessionCamerasTest : public ::testing::Test {
 protected:
  SessionCamerasTest() : engine(config()) {
    eng::log::setMinLevel(eng::log::Level::Warning);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerAll(engine);
    lab = std::make_unique<FlightLab>(engine);
    std::string why;
    spawned = lab->spawn("votec351", &why);
    EXPECT_TRUE(spawned) << why;
    buildCameras();
  }
  ~SessionCamerasTest() override {
    eng::Time::setTimeScale(1);
    eng::log::setMinLevel(eng::log::Level::Info);
  }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }

  // The map's camera rig: the main camera, the game modes chase, observer and nose, the end-of-
  // mission mode, and a pilot figure 30 units to the left of the runway.
  void buildCameras() {
    eng::GameObject& cam = eng::GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    mainCamera = &cam.addComponent<eng::Camera>();
    eng::GameObject& pilot = eng::GameObject::create("Pilot");
    eng::GameObject& eye = pilot.addChild("Eye");
    eye.transform().setPosition({-30, 1.7f, 0});
    pilot.addComponent<VXPlayerInterface>().eyePosition = &eye.transform();

    manager = &eng::GameObject::create("CameraManager").addComponent<VXCameraManager>();
    chase = &mode<VXCameraFollow>("Chase");
    observer = &mode<VXCameraLookAt>("Observer");
    nose = &mode<VXCameraClear>("Nose");
    finish = &mode<VXCameraFinishMission>("Finish");
    finish->duration = 2;
    manager->lstCamera = {chase, observer, nose};
    manager->finishCamera = finish;
  }
  template <class T>
  T& mode(const char* name) {
    eng::GameObject& go = eng::GameObject::create(name);
    T& m = go.addComponent<T>();
    go.setActive(false);
    return m;
  }

  VXAeromodelo& plane() const { return *lab->aircraft(); }
  void fly(const TransmitterSticks& sticks, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      lab->hold(sticks);
      lab->step();
    }
  }
  eng::Vector3 cog() const { return plane().centerOfGravity->position(); }
  eng::Vector3 cameraPosition() const { return mainCamera->transform().position(); }
  float angleToAircraft() const {
    return eng::Vector3::angle(mainCamera->transform().forward(), cog() - cameraPosition());
  }

  // The aircraft's own renderers the main camera would draw now.
  int aircraftPartsDrawn() const {
    int n = 0;
    for (const eng::RenderPass& pass : eng::RenderSystem::current().buildPasses())
      if (pass.camera == mainCamera)
        for (const eng::Renderer* r : pass.renderers)
          if (r->transform().isChildOf(plane().transform())) ++n;
    return n;
  }
  std::vector<float> engineDopplerLevels() const {
    std::vector<float> levels;
    if (Ventrix::AirplaneEngine* motor = plane().airplaneEngine.get())
      for (const eng::Ref<eng::AudioSource>& s : {motor->idleSound, motor->fullThrottleSound})
        if (s) levels.push_back(s->dopplerLevel());
    return levels;
  }

  eng::Engine engine;
  std::unique_ptr<FlightLab> lab;
  bool spawned = false;
  eng::Camera* mainCamera = nullptr;
  VXCameraManager* manager = nullptr;
  VXCameraFollow* chase = nullptr;
  VXCameraLookAt* observer = nullptr;
  VXCameraClear* nose = nullptr;
  VXCameraFinishMission* finish = nullptr;
};

TEST_F(SessionCamerasTest, TheChaseCameraClearsTheGroundAtRestAndFollowsTheClimbOutFromBehind) {
  ASSERT_TRUE(spawned);
  manager->beginCameraGame();
  // A small model just past 20 square units: followed from a little over 5 units at speed.
  EXPECT_GT(plane().Wingspan * plane().Lenght, 20);
  EXPECT_GT(chase->distanceBySpeed, 5);
  EXPECT_LT(chase->distanceBySpeed, 5.5f);
  EXPECT_EQ(chase->target.get(), plane().centerOfGravity.get());

  fly(TransmitterSticks{}, 300);                  // 6 s standing at idle
  const float cameraHeight = cameraPosition().y;  // the lab's ground is at height 0
  EXPECT_NEAR(chase->height, 3 + (11 - cameraHeight), 0.05f);
  EXPECT_GT(cameraHeight - cog().y, 3.5f);
  EXPECT_NEAR(angleToAircraft(), 0, 0.5f);

  float heightWhenClear = -1;
  while (lab->time() < 60 && lab->altitude() < 40) {
    fly(FlightLab::climbOut(lab->time(), lab->telemetry().pitch));
    if (heightWhenClear < 0 && cog().y >= VXCameraFollow::kGroundCheckHeight) heightWhenClear = chase->height;
  }
  ASSERT_GT(lab->altitude(), 40) << "the climb-out did not reach 40 m";
  ASSERT_TRUE(plane().isAlive);
  EXPECT_FLOAT_EQ(chase->height, heightWhenClear);  // no longer re-evaluated up here
  const eng::Vector3 toAircraft = cog() - cameraPosition();
  EXPECT_GT(eng::Vector3::dot(toAircraft, plane().centerOfGravity->forward()), 3);  // behind it
  EXPECT_LT(toAircraft.magnitude(), 40);                                            // the spring lags the fast climb
  EXPECT_NEAR(angleToAircraft(), 0, 0.5f);
}

TEST_F(SessionCamerasTest, TheNoseViewHidesTheModelsPartsAndTheFinishShowsThemFrozen) {
  ASSERT_TRUE(spawned);
  manager->beginCameraGame();
  fly(TransmitterSticks{}, 100);
  EXPECT_GT(aircraftPartsDrawn(), 0);
  ASSERT_EQ(engineDopplerLevels().size(), 2u);
  for (float level : engineDopplerLevels()) EXPECT_FLOAT_EQ(level, 0);

  manager->nextCamera();  // observer
  for (float level : engineDopplerLevels()) EXPECT_FLOAT_EQ(level, 0.5f);
  fly(TransmitterSticks{}, 1);
  eng::Vector3 eye{-30, 1.7f, 0};
  EXPECT_LT(eng::Vector3::distance(cameraPosition(), eye), 1e-3f);
  EXPECT_GT(aircraftPartsDrawn(), 0);

  manager->nextCamera();  // nose
  fly(TransmitterSticks{}, 1);
  EXPECT_EQ(aircraftPartsDrawn(), 0);
  const int aircraftLayer = eng::LayerMask::nameToLayer("Aircraft");
  ASSERT_GE(aircraftLayer, 0);
  EXPECT_EQ(mainCamera->cullingMask, ~(1u << aircraftLayer));
  EXPECT_LT(eng::Vector3::distance(cameraPosition(), plane().engine->position()), 1e-3f);

  TransmitterSticks full;
  full.throttle = 1;
  fly(full, 150);  // rolling down the runway
  manager->beginFinishGameCamera();
  EXPECT_GT(aircraftPartsDrawn(), 0);
  EXPECT_TRUE(plane().getComponent<eng::Rigidbody>()->isKinematic());
  const eng::Vector3 frozen = plane().transform().position();

  // The end screens stop time; the glide and the orbit go on in real time.
  eng::Time::setTimeScale(0);
  for (int i = 0; i < 60; ++i) engine.frame(0.05);
  EXPECT_FALSE(finish->moving);
  const eng::Vector3 before = cameraPosition();
  for (int i = 0; i < 100; ++i) engine.frame(0.05);
  EXPECT_GT(eng::Vector3::distance(cameraPosition(), before), 0.1f);
  EXPECT_NEAR(angleToAircraft(), 0, 0.1f);
  eng::Time::setTimeScale(1);
  fly(full, 50);
  EXPECT_LT(eng::Vector3::distance(plane().transform().position(), frozen), 1e-3f);
}

}  // namespace
