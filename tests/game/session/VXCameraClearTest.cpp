/*
 * Checks a camera mode that rides on the aircraft's engine and hides the aircraft from its own
 * view. A test hands the main camera over with initCamera, which sets field of view, culling mask,
 * target and HUD panels, and parents the camera to the mode's object where it needs the camera to
 * follow. Frames then carry the mode along with the engine, and closeCamera gives the culling mask
 * back. Visibility is judged both by the mask and by the renderers in the passes the render system
 * builds.
 */
#include "game/session/VXCameraClear.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "tests/game/session/CameraTestSupport.h"

namespace {

constexpr int kAircraftLayer = 12;

class VXCameraClearTest : public cameratest::CameraTest {
 protected:
  VXCameraClearTest() : nose(eng::GameObject::create("Nose").addComponent<VXCameraClear>()) {
    eng::Physics::setLayerName(kAircraftLayer, "Aircraft");
  }

  // A stand-in aircraft with a visible body on the "Aircraft" layer, 10 units ahead of a camera
  // standing at the origin, and a tree on the default layer beside it.
  cameratest::StandInAircraft& visibleAircraft() {
    cameratest::StandInAircraft& plane = aircraft({0, 0, 10});
    eng::GameObject& body = plane.gameObject().addChild("Body");
    body.setLayer(kAircraftLayer);
    body.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube(1));
    body.addComponent<eng::MeshRenderer>();
    // The tree is the control object: it must stay visible while the body disappears, which shows
    // that only one layer is masked.
    eng::GameObject& tree = eng::GameObject::create("Tree");
    tree.transform().setPosition({1, 0, 12});
    tree.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube(1));
    tree.addComponent<eng::MeshRenderer>();
    return plane;
  }
  // Names of the objects the main camera would draw now.
  std::vector<std::string> drawn() const {
    std::vector<std::string> names;
    for (const eng::RenderPass& pass : eng::RenderSystem::current().buildPasses())
      if (pass.camera == mainCamera)
        for (const eng::Renderer* r : pass.renderers) names.push_back(r->gameObject().name());
    // Sorted so that comparisons do not depend on the order in which the passes list their
    // renderers.
    std::sort(names.begin(), names.end());
    return names;
  }

  VXCameraClear& nose;
};

TEST_F(VXCameraClearTest, HidesTheAircraftLayerWhileItOwnsTheCameraAndRestoresItOnLeaving) {
  visibleAircraft();
  mainCamera->transform().setPosition({0, 0, 0});
  ASSERT_EQ(drawn(), (std::vector<std::string>{"Body", "Tree"}));

  nose.initCamera(*mainCamera);
  // All bits but one are set: with layer 12 the mask is 0xFFFFEFFF.
  EXPECT_EQ(mainCamera->cullingMask, ~(1u << kAircraftLayer));
  EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 90);
  EXPECT_EQ(drawn(), std::vector<std::string>{"Tree"});

  nose.closeCamera();
  EXPECT_EQ(mainCamera->cullingMask, 0xFFFFFFFFu);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"Body", "Tree"}));
}

TEST_F(VXCameraClearTest, RidesOnTheEngineAndShowsOnlyTheMinimap) {
  cameratest::StandInCanvas& hud = canvas();
  cameratest::StandInAircraft& plane = aircraft({3, 20, 0});
  nose.initCamera(*mainCamera);
  // Passing false keeps the camera's local pose instead of its world pose, so from here on it
  // moves with the mode's object.
  mainCamera->transform().setParent(&nose.transform(), false);
  EXPECT_EQ(nose.target.get(), plane.engine.get());
  // Exactly one call with level 0 is expected during set-up, which is why the whole list is
  // compared.
  EXPECT_EQ(plane.dopplerLevels, std::vector<float>{0});
  EXPECT_TRUE(hud.painelMinimapa->activeSelf());
  EXPECT_FALSE(hud.painelCameraHUD->activeSelf());

  // The aircraft moves only after set-up, with a turn about all three axes, so the match below
  // must come from the per-frame following and not from the initial placement.
  plane.transform().setPositionAndRotation({10, 30, 5}, eng::Quaternion::euler(-20, 45, 30));
  frames(1);
  cameratest::expectNear(mainCamera->transform().position(), plane.engine->position());
  EXPECT_LT(eng::Quaternion::angle(mainCamera->transform().rotation(), plane.engine->rotation()), 0.01f);
}

TEST_F(VXCameraClearTest, LeavingWithoutEverOwningACameraTouchesNoCamera) {
  // An unusual mask makes an unwanted restore visible: had closeCamera written a full or
  // never-saved mask, these bits would change.
  mainCamera->cullingMask = 0x0Fu;
  nose.closeCamera();
  EXPECT_EQ(mainCamera->cullingMask, 0x0Fu);
}

}  // namespace
