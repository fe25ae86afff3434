#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "game/shell/VXRotateTransform.h"
#include "tests/game/menu/flow/FlowFixture.h"

namespace balsa::test {
namespace {

class SpawnModelOnMenuTest : public FlowFixture {
 protected:
  // The spawner's references are set while the root is inactive, so its first callbacks find the
  // fade image and camera. The curve rises from 20 to 70 over 10 units of wingspan, 5 degrees of
  // view per unit.
  SpawnModelOnMenuTest() {
    registerStandInAircraft(engine.resources(), "cap232", 3.33f);
    registerStandInAircraft(engine.resources(), "avistar", 6.66f);
    eng::GameObject& root = inactiveRoot("Stand");
    root.transform().setPosition({1, 2, 3});
    fade = &root.addChild("Fade").addComponent<eng::Image>();
    camera = &root.addChild("Camera").addComponent<eng::Camera>();
    spawner = &root.addComponent<SpawnModelOnMenu>();
    spawner->fadeImage = fade;
    spawner->menuCamera = camera;
    spawner->wingSpanMultiplier = eng::AnimationCurve::linear(0, 20, 10, 70);
    spawner->aircraftLayer = 0x8;
    root.setActive(true);
  }

  // Inactive objects are included, so a leftover model that was merely hidden would still be
  // counted.
  std::vector<eng::GameObject*> models() const {
    std::vector<eng::GameObject*> out;
    for (StandInAircraft* a : eng::findObjectsOfType<StandInAircraft>(true)) out.push_back(&a->gameObject());
    return out;
  }

  eng::Image* fade = nullptr;
  eng::Camera* camera = nullptr;
  SpawnModelOnMenu* spawner = nullptr;
};

TEST_F(SpawnModelOnMenuTest, OpensBlackThenFadesIn) {
  EXPECT_EQ(fade->color().a, 1.0f);
  frames(6);  // 0.1 s at 5 per second
  EXPECT_NEAR(fade->color().a, 0.5f, 0.02f);
  // 13 frames make 0.217 s, more than the 0.2 s a full fade takes, so alpha has stopped at exactly
  // 0.
  frames(7);
  EXPECT_EQ(fade->color().a, 0.0f);
}

TEST_F(SpawnModelOnMenuTest, APickFadesOutSwapsWhileBlackAndFadesBackIn) {
  // Lets the opening fade finish first, so the fade seen below belongs to the pick alone.
  seconds(0.25f);
  spawner->SpawnModel("cap232", "Mudry CAP 232");
  EXPECT_EQ(store().getString("MENU_SELECTED_PREFAB"), "cap232");
  // Checks the saved copy as well as the live store: the choice must be written out at the pick,
  // before the model appears.
  EXPECT_EQ(savedStore().getString("MENU_SELECTED_PREFAB"), "cap232");
  // The fade needs 0.2 s and the swap waits for 0.25 s, which leaves a few black frames in
  // between. Three more frames reach 0.267 s, past the swap.
  frames(13);  // 0.217 s: black, not yet swapped
  EXPECT_EQ(fade->color().a, 1.0f);
  EXPECT_TRUE(models().empty());
  frames(3);  // past 0.25 s
  ASSERT_EQ(models().size(), 1u);
  eng::GameObject& model = *models().front();
  EXPECT_EQ(model.name(), "cap232");
  EXPECT_EQ(spawner->modelOnScene.get(), &model);
  EXPECT_LT(fade->color().a, 1.0f);
  // Wingspan 3.33 on the curve from (0, 20) to (10, 70).
  EXPECT_NEAR(camera->fieldOfView, 20 + 3.33f * 5, 1e-3f);
  seconds(0.2f);
  EXPECT_EQ(fade->color().a, 0.0f);
}

TEST_F(SpawnModelOnMenuTest, TheModelStandsOnTheSpawnerStrippedToADisplayPiece) {
  spawner->SpawnModel("cap232", "Mudry CAP 232");
  seconds(0.3f);
  ASSERT_EQ(models().size(), 1u);
  eng::GameObject& model = *models().front();
  EXPECT_EQ(model.transform().position(), eng::Vector3(1, 2, 3));
  EXPECT_EQ(model.transform().localScale(), eng::Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(model.getComponentsInChildren<eng::Rigidbody>(true).empty());
  EXPECT_TRUE(model.getComponentsInChildren<eng::Collider>(true).empty());
  EXPECT_TRUE(model.getComponentsInChildren<eng::WheelCollider>(true).empty());
  auto* paint = model.getComponent<VXCustomizationOnAirplane>();
  ASSERT_NE(paint, nullptr);
  EXPECT_EQ(paint->applied, 1);
  for (eng::Behaviour* b : model.getComponentsInChildren<eng::Behaviour>(true)) {
    // Only the paint component and the rotating parts may stay enabled; other behaviours would go
    // on simulating an aircraft that is just on show.
    const bool kept = b == paint || dynamic_cast<VXRotateTransform*>(b);
    EXPECT_EQ(b->enabled(), kept) << b->typeName();
  }
  // An unchanged counter over three frames shows that the flight script no longer runs, beyond its
  // enabled flag being off.
  const int updates = model.getComponent<StandInFlightScript>()->updates;
  frames(3);
  EXPECT_EQ(model.getComponent<StandInFlightScript>()->updates, updates);
  const auto renderers = model.getComponentsInChildren<eng::Renderer>(true);
  ASSERT_EQ(renderers.size(), 2u);
  for (eng::Renderer* r : renderers) EXPECT_EQ(r->renderingLayerMask, 0x8u);
}

TEST_F(SpawnModelOnMenuTest, PicksWithinTheSwapDelayShowOnlyTheLastAndNeverTwoModels) {
  eng::log::Capture log;
  spawner->SpawnModel("cap232", "Mudry CAP 232");
  frames(6);
  // Six frames are 0.1 s, well inside the 0.25 s delay, so the first pick's swap is still pending
  // when the second arrives.
  spawner->SpawnModel("avistar", "Great Planes Avistar");
  for (int i = 0; i < 40; ++i) {
    frames(1);
    const auto shown = models();
    ASSERT_LE(shown.size(), 1u) << "frame " << i;
    if (!shown.empty()) {
      EXPECT_EQ(shown.front()->name(), "avistar") << "frame " << i;
    }
  }
  ASSERT_EQ(models().size(), 1u);
  // Both picks are logged although only the second one is ever shown.
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "cap232"));
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "avistar"));
  EXPECT_EQ(spawner->lastWingSpan, 6.66f);

  // A later pick replaces the model: still one.
  spawner->SpawnModel("cap232", "Mudry CAP 232");
  seconds(0.5f);
  ASSERT_EQ(models().size(), 1u);
  EXPECT_EQ(models().front()->name(), "cap232");
}

TEST_F(SpawnModelOnMenuTest, PickingTheShownAircraftChangesNothing) {
  spawner->SpawnModel("cap232", "Mudry CAP 232");
  seconds(0.6f);
  eng::GameObject* shown = models().front();
  // Capture starts after the first pick, so any mention of the key would have to come from the
  // repeated one.
  eng::log::Capture log;
  spawner->SpawnModel("cap232", "Mudry CAP 232");
  // No swap is scheduled and the overlay has no new goal, so the screen does not go black for a
  // pick that changes nothing.
  EXPECT_FALSE(spawner->isInvoking("StartLoading"));
  EXPECT_EQ(spawner->desiredAlpha, 0.0f);
  seconds(0.5f);
  ASSERT_EQ(models().size(), 1u);
  EXPECT_EQ(models().front(), shown);
  EXPECT_FALSE(log.contains("cap232"));
}

TEST_F(SpawnModelOnMenuTest, AKeyWithoutModelLogsAnErrorAndClearsTheFade) {
  spawner->SpawnModel("cap232", "Mudry CAP 232");
  seconds(0.3f);
  eng::log::Capture log;
  spawner->SpawnModel("nosuchplane", "Nothing");
  seconds(0.6f);
  // The old model is gone even though nothing replaces it, and the overlay must still clear or the
  // menu would stay black.
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "nosuchplane"));
  EXPECT_TRUE(models().empty());
  EXPECT_EQ(fade->color().a, 0.0f);
}

}  // namespace
}  // namespace balsa::test
