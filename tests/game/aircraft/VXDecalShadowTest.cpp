/*
 * Tests the flat quad that serves as an aircraft's shadow on the ground. The fixture registers the
 * ground layers and a quad prefab, then builds an aircraft whose shadow component sits on a child
 * object. Placing the model in the scene creates the quad; each engine frame then looks for ground
 * below and updates the quad's place, size and heading. The tests move or turn the aircraft, step
 * a frame and read the quad's transform.
 */
#include "game/aircraft/VXDecalShadow.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/menu/VXCustomizationOnAirplane.h"

namespace {

using eng::Vector3;

constexpr int kGroundLayer = 9;
// The fixture gives this layer no name, so it does not count as ground for the shadow.
constexpr int kOtherLayer = 12;

void expectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class DecalShadowTest : public ::testing::Test {
 protected:
  DecalShadowTest() {
    eng::Physics::setLayerName(kGroundLayer, "Ground");
    eng::Physics::setLayerName(10, "Road");
    eng::Physics::setLayerName(11, "Cenario");
    engine.resources().addPrefab("ShadowQuad", [] {
      auto quad = std::make_unique<eng::GameObject>("Quad");
      // The quad is 10 units wide, which is why the expected scales are lengths divided by ten: a
      // width of 2 becomes 0.2.
      quad->addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::quad(10));
      quad->addComponent<eng::MeshRenderer>().setSharedMaterial(std::make_shared<eng::Material>("Standard"));
      return quad;
    });
    texture = std::make_shared<eng::Texture2D>(4, 4);
  }

  // An aircraft at `position` whose one fuselage renderer is a 2 × 1 × 4 box centred 1 unit ahead
  // of its pivot; its shadow on a child object. Built whole, then placed in the scene, as a model is.
  VXDecalShadow& aircraft(const Vector3& position, bool withAircraft = true) {
    auto model = std::make_unique<eng::GameObject>("votec351");
    eng::GameObject& root = *model;
    root.transform().setPosition(position);
    if (withAircraft) {
      auto& plane = root.addComponent<VXAeromodelo>();
      // Keeps the aircraft's own updates out of the test; the shadow still finds the component and
      // reads its dimensions.
      plane.setEnabled(false);
      plane.Wingspan = 6;
      plane.Lenght = 5;
    }
    auto& paint = root.addComponent<VXCustomizationOnAirplane>();
    eng::GameObject& body = root.addChild("Fuselage");
    body.transform().setLocalPosition({0, 0, 1});
    body.transform().setLocalScale({2, 1, 4});
    body.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube());
    paint.materialFuselagem.lstRenders.push_back(&body.addComponent<eng::MeshRenderer>());
    eng::GameObject& holder = root.addChild("Shadow");
    auto& shadow = holder.addComponent<VXDecalShadow>();
    shadow.textureDecal = texture;
    engine.scenes().activeScene().addRoot(std::move(model));
    return shadow;
  }

  eng::GameObject& ground(int layer, float top) {
    eng::GameObject& g = eng::GameObject::create("Ground");
    g.setLayer(layer);
    // The box is 2 high and centred one unit below `top`, so its upper face lies exactly at `top`.
    g.transform().setPosition({0, top - 1, 0});
    g.addComponent<eng::BoxCollider>().setSize({100, 2, 100});
    return g;
  }

  eng::Engine engine;
  std::shared_ptr<eng::Texture2D> texture;
};

TEST_F(DecalShadowTest, TheQuadLiesOnTheGroundUnderTheFuselageSizedByIt) {
  ground(kGroundLayer, 0);
  VXDecalShadow& shadow = aircraft({3, 10, 0});
  ASSERT_TRUE(shadow.quadShadow);
  eng::GameObject& quad = *shadow.quadShadow;
  EXPECT_EQ(quad.name(), "ShadowQuad");
  EXPECT_EQ(quad.transform().parent(), nullptr);
  EXPECT_EQ(quad.getComponent<eng::MeshRenderer>()->material()->getTexture("_BaseMap"), texture);
  // Before the first frame the size comes from the aircraft's figures, 6 and 5. After it, the
  // measured renderers take over and give 0.2 by 0.4.
  expectNear(quad.transform().localScale(), {0.6f, 0.1f, 0.5f});  // wingspan and length over ten
  ASSERT_TRUE(shadow.hasAeromodelo);
  expectNear(shadow.renderersSize, {2, 1, 4});
  expectNear(shadow.centerOfRenderers->transform().position(), {3, 10, 1});
  engine.frame(0.02);
  // Below the fuselage's centre, which is one unit ahead of the pivot, and 0.05 above the ground.
  expectNear(quad.transform().position(), {3, 0.05f, 1});
  expectNear(quad.transform().localScale(), {0.2f, 0.1f, 0.4f});
  EXPECT_NEAR(quad.transform().eulerAngles().y, 180, 1e-3f);
}

TEST_F(DecalShadowTest, BankAndPitchShrinkItAndTheHeadingTurnsIt) {
  ground(kGroundLayer, 0);
  VXDecalShadow& shadow = aircraft({0, 10, 0});
  eng::Transform& root = shadow.transform().root();
  root.setEulerAngles({90, 30, 0});  // nose straight down
  engine.frame(0.02);
  const eng::Transform& quad = shadow.quadShadow->transform();
  // Nose down, the length halves from 0.4 to 0.2 while the width stays. On its side it is the
  // other way round: the width halves from 0.2 to 0.1.
  EXPECT_NEAR(quad.localScale().z, 0.5f * 0.4f, 1e-3f);
  EXPECT_NEAR(quad.localScale().x, 0.2f, 1e-3f);
  root.setEulerAngles({0, 30, 90});  // on its side
  engine.frame(0.02);
  EXPECT_NEAR(quad.localScale().x, 0.5f * 0.2f, 1e-3f);
  // The quad's heading is the aircraft's plus 180 degrees, here 30 + 180.
  EXPECT_NEAR(quad.eulerAngles().y, 210, 1e-2f);
}

TEST_F(DecalShadowTest, OverAnotherLayerTheQuadKeepsItsLastPlace) {
  eng::GameObject& field = ground(kGroundLayer, 0);
  // Moved to x from 150 to 250, clear of the first field, so an aircraft at x = 200 has just this
  // layer below it.
  ground(kOtherLayer, 2).transform().setPosition({200, 1, 0});
  VXDecalShadow& shadow = aircraft({0, 10, 0});
  engine.frame(0.02);
  const Vector3 before = shadow.quadShadow->transform().position();
  eng::destroy(&field);
  shadow.transform().root().setPosition({200, 10, 0});
  engine.frame(0.02);
  engine.frame(0.02);
  expectNear(shadow.quadShadow->transform().position(), before);
}

TEST_F(DecalShadowTest, TheQuadShowsOnlyWhileTheShadowIsOn) {
  ground(kGroundLayer, 0);
  VXDecalShadow& shadow = aircraft({0, 10, 0});
  eng::GameObject& quad = *shadow.quadShadow;
  shadow.setEnabled(false);
  EXPECT_FALSE(quad.activeSelf());
  shadow.setEnabled(true);
  EXPECT_TRUE(quad.activeSelf());
  shadow.gameObject().setActive(false);  // as the crash does
  EXPECT_FALSE(quad.activeSelf());
  shadow.initOnMenu();  // the menu model wakes the shadow but shows no quad
  EXPECT_TRUE(shadow.gameObject().activeSelf());
  EXPECT_FALSE(quad.activeSelf());
  // A Ref turns false once its object is destroyed, whereas the plain reference `quad` must not be
  // used after that point.
  const eng::Ref<eng::GameObject> quadLeft = shadow.quadShadow;
  eng::destroy(&shadow.gameObject());  // the shadow goes; its quad goes with it
  engine.frame(0.02);
  EXPECT_FALSE(quadLeft);
}

// The quad is still created, but without aircraft data it keeps the default position and scale.
TEST_F(DecalShadowTest, WithoutAnAircraftOnTheRootTheQuadNeverMoves) {
  ground(kGroundLayer, 0);
  VXDecalShadow& shadow = aircraft({0, 10, 0}, false);
  ASSERT_TRUE(shadow.quadShadow);
  EXPECT_FALSE(shadow.hasAeromodelo);
  engine.frame(0.02);
  expectNear(shadow.quadShadow->transform().position(), Vector3::zero());
  expectNear(shadow.quadShadow->transform().localScale(), Vector3::one());
}

}  // namespace
