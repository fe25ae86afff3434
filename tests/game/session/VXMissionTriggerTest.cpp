/*
 * Checks the targets a player collects on a mission: their minimap entries, the shared
 * MISSION_CHECKPOINT_AMOUNT they raise, and which of their parts outlive them. The fixture
 * installs silent audio and a HUD whose minimap records calls, and its helpers build balloons,
 * rings and a plane. Some tests call killMe on a target directly, others let physics carry the
 * plane into or past a trigger. The last test turns to a crash of the plane itself, which stops
 * the mission and the chat.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/VXMissionStepCheckCheckpoint.h"
#include "game/session/VXMissionStepFreeFlight.h"
#include "game/session/VXMissionTrigger.h"
#include "game/shell/VXChatCanvasInterface.h"
#include "tests/game/session/MissionFixture.h"

namespace {

using eng::Vector3;

// Records what the targets register on the minimap.
class Minimap : public VXUIMissionMinimapInterface {
 public:
  // The addresses serve for comparison only: a target's transform is gone a frame after killMe, so
  // a stored pointer must not be followed later.
  std::vector<eng::Transform*> added;
  std::vector<eng::Transform*> removed;
  void addTarget(eng::Transform& t) override { added.push_back(&t); }
  void removeTarget(eng::Transform& t) override { removed.push_back(&t); }
};

// Adds nothing to the interface; it only gives the crash test an object carrying a component of
// this type.
class ChatBox : public VXChatCanvasInterface {};

class TargetTest : public missiontest::MissionFixture {
 protected:
  TargetTest() {
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    eng::GameObject& hudObject = eng::GameObject::create("CanvasGame");
    hud = &hudObject.addComponent<missiontest::StandInCanvas>();
    eng::GameObject& panel = hudObject.addChild("painelMinimapa");
    minimap = &panel.addComponent<Minimap>();
    // Linked before a target exists, because a balloon is expected on this minimap after its first
    // frame.
    hud->painelMinimapa = panel;
  }

  // A balloon: a trigger sphere on the target's own object, a burst effect and a dropped streamer.
  VXMissionTrigger& balloon(const Vector3& at) {
    eng::GameObject& go = eng::GameObject::create("Balloon");
    go.transform().setPosition(at);
    go.addComponent<eng::SphereCollider>().setIsTrigger(true);
    auto& target = go.addComponent<VXMissionTrigger>();
    target.trigger = VX_STATICS::MISSION_TRIGGER::BALLON;
    eng::GameObject& burst = go.addChild("Burst");
    // Burst and streamer start switched off, so finding them active after the pop shows that
    // killMe turned them on.
    burst.setActive(false);
    target.destroyEffect = burst;
    eng::GameObject& streamer = go.addChild("Streamer");
    streamer.setActive(false);
    // The null entry makes killMe pass over an empty slot in the list.
    target.lstUnparentWhenDestroyed = {streamer, nullptr};
    return target;
  }

  // A ring gate: the target on the ring's root, the trigger box filling the opening on a child.
  VXMissionTrigger& ring(const Vector3& at) {
    eng::GameObject& go = eng::GameObject::create("Ring");
    go.transform().setPosition(at);
    auto& target = go.addComponent<VXMissionTrigger>();
    target.trigger = VX_STATICS::MISSION_TRIGGER::AIRGATE_2X;
    // The collider sits on a child while the target sits on the root, so a hit on the opening has
    // to find its way up to the target.
    auto& opening = go.addChild("Opening").addComponent<eng::BoxCollider>();
    opening.setSize({6, 6, 0.5f});
    opening.setIsTrigger(true);
    return target;
  }

  // The game's aircraft on a body without gravity, flying along +z at `speed`.
  VXAeromodelo& flyingAircraft(const Vector3& at, float speed) {
    // The model is completed while detached and then handed to the active scene, which owns it
    // from there on; the returned reference is good only while the scene keeps the object.
    auto model = std::make_unique<eng::GameObject>("votec351");
    model->transform().setPosition(at);
    auto& body = model->addComponent<eng::Rigidbody>();
    body.setUseGravity(false);
    model->addComponent<eng::BoxCollider>().setSize({1, 0.3f, 1});
    auto& plane = model->addComponent<VXAeromodelo>();
    engine.scenes().activeScene().addRoot(std::move(model));
    body.setVelocity({0, 0, speed});
    return plane;
  }

  // Runs frames of 0.02 s. At speed 30 the plane covers 0.6 units in each, less than its own
  // length of 1, so it can't skip over a ring's thin trigger box between two frames.
  void steps(int count) {
    for (int i = 0; i < count; ++i) engine.frame(0.02);
  }

  missiontest::StandInCanvas* hud = nullptr;
  Minimap* minimap = nullptr;
};

TEST_F(TargetTest, ABalloonRegistersOnTheMinimapAndPopsOnce) {
  VXMissionTrigger& target = balloon({0, 20, 50});
  // Fetched before killMe, since the target that holds these references is destroyed by the next
  // frame while both objects live on.
  eng::GameObject* burst = target.destroyEffect.get();
  eng::GameObject* streamer = target.lstUnparentWhenDestroyed.front().get();
  frames(1);
  ASSERT_EQ(minimap->added.size(), 1u);
  EXPECT_EQ(minimap->added.front(), &target.transform());

  eng::Transform* where = &target.transform();
  target.killMe();
  // The second call must change nothing: the count stays at 1 and the minimap sees one removal.
  target.killMe();  // two colliders entering in one step
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 1);
  EXPECT_EQ(minimap->removed, std::vector<eng::Transform*>{where});
  EXPECT_EQ(burst->transform().parent(), nullptr);
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_EQ(burst->transform().position(), (Vector3{0, 20, 50}));
  EXPECT_EQ(streamer->transform().parent(), nullptr);
  EXPECT_TRUE(streamer->activeSelf());
  // The balloon itself goes during this frame. The burst survives because killMe took it out from
  // under the balloon.
  frames(1);
  EXPECT_EQ(eng::GameObject::find("Balloon"), nullptr);
  EXPECT_NE(eng::GameObject::find("Burst"), nullptr);
  runFor(5.1);
  EXPECT_EQ(eng::GameObject::find("Burst"), nullptr) << "the effect lives 5 s";
  EXPECT_NE(eng::GameObject::find("Streamer"), nullptr);
}

TEST_F(TargetTest, FlyingThroughARingsOpeningCollectsIt) {
  ring({0, 10, 20});
  flyingAircraft({0, 10, 0}, 30);
  steps(20);  // 0.4 s: 12 units, still short of the ring
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 0);
  // Now 60 steps in all, 36 units, well past the ring at z = 20.
  steps(40);
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 1);
  EXPECT_EQ(eng::GameObject::find("Ring"), nullptr);
}

TEST_F(TargetTest, FlyingPastARingCollectsNothing) {
  ring({0, 10, 20});
  // The plane spans x from 9.5 to 10.5 and the opening only -3 to 3, so the path misses the
  // trigger by 6.5 units.
  flyingAircraft({10, 10, 0}, 30);
  steps(60);
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 0);
  EXPECT_NE(eng::GameObject::find("Ring"), nullptr);
}

TEST_F(TargetTest, ThreeBalloonsFinishACheckpointStepOfThree) {
  layout(VX_STATICS::MISSION_CATEGORY_TYPE::BALLONS);
  auto& check = step<VXMissionStepCheckCheckpoint>("Pop3");
  check.qtde = 3;
  place();
  // Where the balloons stand plays no part here, as they are popped by direct calls; two pops
  // leave the step short of qtde and the third completes it.
  std::vector<VXMissionTrigger*> balloons = {&balloon({0, 5, 10}), &balloon({5, 5, 10}), &balloon({10, 5, 10})};
  startChain();
  balloons[0]->killMe();
  balloons[1]->killMe();
  frames(3);
  EXPECT_EQ(check.stepState, VXMissionStep::STATE::RUNNING);
  balloons[2]->killMe();
  frames(1);
  EXPECT_EQ(check.stepState, VXMissionStep::STATE::FINISHED);
}

TEST_F(TargetTest, ACrashFreezesTheMissionAndSilencesTheChat) {
  int failures = 0;
  // The builder counts its own runs, so 1 at the end means that the failure canvas was built once
  // during the 15.2 s.
  engine.resources().addPrefab("CANVAS_MISSION_FAILED", [&failures] {
    ++failures;
    return std::make_unique<eng::GameObject>("CANVAS_MISSION_FAILED");
  });
  eng::GameObject& chat = eng::GameObject::create("ChatCanvas");
  chat.addComponent<ChatBox>();
  layout();
  auto& free = step<VXMissionStepFreeFlight>("Free");
  eng::GameObject& mission = place();
  // Speed 0 and no gravity keep the plane in place, so killMe is what ends the flight.
  VXAeromodelo& plane = flyingAircraft({0, 10, 0}, 0);
  startChain();
  ASSERT_EQ(runner->step.get(), &free);

  plane.killMe({0, 10, 0});
  EXPECT_FALSE(mission.activeSelf());
  EXPECT_FALSE(chat.activeSelf());
  EXPECT_EQ(free.stepState, VXMissionStep::STATE::RUNNING) << "the chain stays where it stood";
  runFor(15.2);
  EXPECT_EQ(failures, 1);
}

}  // namespace
