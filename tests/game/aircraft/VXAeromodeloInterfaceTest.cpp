/*
 * Checks the life of an aircraft model around a flight: its one-time set-up and tilt on the
 * ground, the stripping that leaves a bare painted model, the menu effects, and the gear and flap
 * switches. Small subclasses stand in for the collaborating components and record the calls they
 * get. The fixture builds the aircraft with its main component disabled, so tests call the set-up
 * themselves and can then enable the component to see the start callback repeat it harmlessly.
 */
#include "game/aircraft/VXAeromodeloInterface.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXUIMenuAircraftInfoInterface.h"
#include "game/shell/VXAirplanePropellerInterface.h"
#include "game/shell/VXCustomizationOnAirplaneInterface.h"
#include "game/shell/VXDecalShadowInterface.h"
#include "game/shell/VXRotateTransform.h"

namespace {

struct Plane : VXAeromodeloInterface {
  int starts = 0;
  void startCustom() override { ++starts; }
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

// The class name matters here: cleanFromScripts leaves this component enabled but disables the
// subclass below, which has another name.
struct VXCustomizationOnAirplane : VXCustomizationOnAirplaneInterface {
  int applied = 0;
  void setCustomization() override { ++applied; }
};
struct PaintSubclass : VXCustomizationOnAirplane {};

struct Shadow : VXDecalShadowInterface {
  int menu = 0;
  void initOnMenuCustom() override { ++menu; }
};

// The list belongs to the test and must be set before the first gear switch, since the pointer is
// used without a check.
struct Gear : VXGearAnimationInterface {
  std::vector<bool>* calls = nullptr;
  void startGearAnimation(bool up) override { calls->push_back(up); }
};

struct InfoPanel : VXUIMenuAircraftInfoInterface {
  VXAeromodeloInterface* seen = nullptr;
  void updateAircraftInfo(VXAeromodeloInterface& a) override { seen = &a; }
};

void expectNear(const eng::Vector3& a, const eng::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class AeromodeloTest : public ::testing::Test {
 protected:
  // An aircraft at the origin whose right main wheel is at (1, -0.5, 0.5) with radius 0.2,
  // suspension 0.3 at target 0.5: its lowest point sits 0.35 below the wheel centre.
  Plane& build(float startingAngle) {
    // The aircraft is assembled outside the scene and handed over complete. Moving the owning
    // pointer does not move the object, so the raw pointers kept in the fixture stay valid.
    auto root = std::make_unique<eng::GameObject>("votec351");
    plane = &root->addComponent<Plane>();
    plane->startingAngle = startingAngle;
    eng::GameObject& right = root->addChild("GearRight");
    right.transform().setLocalPosition({1, -0.5f, 0.5f});
    auto& wheel = right.addComponent<eng::WheelCollider>();
    wheel.radius = 0.2f;
    wheel.suspensionDistance = 0.3f;
    // Half of the 0.3 suspension is 0.15; with the radius of 0.2 that makes 0.35, so ground
    // contact is at y = -0.5 - 0.35 = -0.85.
    wheel.suspensionSpring.targetPosition = 0.5f;
    plane->gearRight = right.transform();
    eng::GameObject& nose = root->addChild("Nose");
    nose.transform().setLocalPosition({0, 0, 2});
    paint = &root->addComponent<VXCustomizationOnAirplane>();
    plane->setEnabled(false);  // as the session driver does for the intro
    engine.scenes().activeScene().addRoot(std::move(root));
    return *plane;
  }
  eng::Engine engine;
  Plane* plane = nullptr;
  VXCustomizationOnAirplane* paint = nullptr;
};

TEST_F(AeromodeloTest, ZeroAngleLeavesTheModelAsCreatedAndAppliesPaintOnce) {
  Plane& p = build(0);
  p.initializeAircraft();
  // The second call must change nothing, which the paint count of 1 below confirms.
  p.initializeAircraft();
  expectNear(p.transform().position(), eng::Vector3::zero());
  EXPECT_EQ(p.transform().rotation(), eng::Quaternion::identity());
  EXPECT_EQ(paint->applied, 1);
  EXPECT_TRUE(p.isInitialized);
  engine.frame(0.02);
  EXPECT_EQ(eng::GameObject::find("dummie"), nullptr);  // made and destroyed all the same
}

TEST_F(AeromodeloTest, PitchesAboutTheRightWheelsGroundContactOnce) {
  Plane& p = build(10);
  p.initializeAircraft();
  // The pivot is (0, -0.85, 0.5); the contact point itself does not move.
  const eng::Vector3 contact{1, -0.85f, 0.5f};
  // The root started at the origin unturned, so the contact point had equal world and local
  // coordinates. If they still agree after the turn, that point stayed in place.
  const eng::Vector3 local = p.transform().inverseTransformPoint(contact);
  expectNear(local, {1, -0.85f, 0.5f});
  EXPECT_NEAR(p.transform().eulerAngles().x, 10, 1e-3f);
  // The nose starts 0.85 above and 1.5 ahead of the pivot. Turned down by 10 degrees, its height
  // becomes -0.85 + 0.85 cos 10° - 1.5 sin 10°, about -0.27.
  const eng::Vector3 nose = p.transform().find("Nose")->position();
  EXPECT_LT(nose.y, -0.1f);  // positive pitch is nose down in our frame
  // The start callback runs initializeAircraft again: no second turn.
  p.setEnabled(true);
  engine.frame(0.02);
  EXPECT_EQ(p.starts, 1);
  EXPECT_NEAR(p.transform().eulerAngles().x, 10, 1e-3f);
}

TEST_F(AeromodeloTest, CleanFromScriptsStripsTheModelButKeepsThePaint) {
  Plane& p = build(0);
  eng::GameObject& root = p.gameObject();
  root.addComponent<eng::Rigidbody>();
  root.addComponent<eng::BoxCollider>();
  root.addComponent<eng::AudioSource>();
  auto& imposter = root.addComponent<PaintSubclass>();
  eng::GameObject& blur = root.addChild("Blur");
  auto& prop = root.addChild("Engine").addComponent<VXAirplanePropellerInterface>();
  prop.blurredPropeller.push_back(blur);
  // The panel stands apart from the aircraft and nothing links the two, so cleanFromScripts has to
  // find it in the scene.
  InfoPanel& info = eng::GameObject::create("Info").addComponent<InfoPanel>();
  paint->setEnabled(true);
  // The fixture left the component disabled; enabling it here makes the later check prove that
  // cleaning switched it off.
  p.setEnabled(true);
  p.cleanFromScripts();
  // The frame gives removals put off until its end time to happen before the components are looked
  // up.
  engine.frame(0.02);
  EXPECT_EQ(info.seen, &p);
  EXPECT_FALSE(p.enabled());
  EXPECT_TRUE(paint->enabled());
  EXPECT_FALSE(imposter.enabled());  // another class name, though a subclass
  EXPECT_EQ(root.getComponent<eng::Rigidbody>(), nullptr);
  EXPECT_EQ(root.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(root.getComponent<eng::AudioSource>(), nullptr);
  EXPECT_EQ(root.transform().find("GearRight")->gameObject().getComponent<eng::WheelCollider>(), nullptr);
  EXPECT_FALSE(blur.activeSelf());
}

TEST_F(AeromodeloTest, MenuEffectsSpinThePropellersAndWakeTheShadow) {
  Plane& p = build(0);
  eng::GameObject& engineObject = p.gameObject().addChild("Engine");
  auto& prop = engineObject.addComponent<VXAirplanePropellerInterface>();
  eng::GameObject& blade = engineObject.addChild("Blade");
  eng::GameObject& blur = engineObject.addChild("Blur");
  prop.primaryPropeller.push_back(blade);
  prop.blurredPropeller.push_back(blur);
  p.engine = engineObject.transform();
  eng::GameObject& shadowObject = p.gameObject().addChild("Shadow");
  auto& shadow = shadowObject.addComponent<Shadow>();
  // Both the component and its object are off, so the menu effects must reach a shadow that is
  // inactive and switch its object on.
  shadow.setEnabled(false);
  shadowObject.setActive(false);
  p.initEffectsOnMenu();
  EXPECT_FALSE(blur.activeSelf());
  auto* spin = blade.getComponent<VXRotateTransform>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->axis, eng::Vector3(0, 0, 10));
  // The blade was created under Engine and now hangs directly under the aircraft.
  EXPECT_EQ(blade.transform().parent(), &p.transform());
  EXPECT_EQ(shadow.menu, 1);
  EXPECT_TRUE(shadowObject.activeSelf());
}

TEST_F(AeromodeloTest, GearAndFlapSwitches) {
  Plane& p = build(0);
  p.setAllGears(true);  // no animations: nothing happens
  std::vector<bool> calls;
  for (int i = 0; i < 2; ++i) {
    auto& g = p.gameObject().addChild("Leg").addComponent<Gear>();
    g.calls = &calls;
    p.lstGearAnimation.push_back(g);
  }
  p.setAllGears(true);
  p.setAllGears(false);
  // Both legs write to one list, so each switch adds two equal entries: two for up, then two for
  // down.
  EXPECT_EQ(calls, (std::vector<bool>{true, true, false, false}));
  VX_STATICS::FLAP = 7;  // copied, not clamped to the flap count
  p.setFlap();
  EXPECT_EQ(p.flap, 7);
  // The flap setting is static and outlives the test, so it goes back to 0 for those that follow.
  VX_STATICS::FLAP = 0;
}

}  // namespace
