// What each camera is given after culling, read from the null backend's record.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/backends/null/NullRenderBackend.h"
#include "engine/scene/Engine.h"

using eng::Camera;
using eng::Engine;
using eng::GameObject;
using eng::Vector3;
using Names = std::vector<std::string>;

namespace {

// One step of a 60 Hz loop, about 16.7 ms of game time per frame.
constexpr double kFrame = 1.0 / 60.0;

// Holds one engine whose null backend writes down what each camera was handed. A test places
// objects and cameras, then calls frame() or drawnBy(), which run a real engine frame and read
// that record back.
class RenderSystemTest : public ::testing::Test {
 protected:
  // The body runs after every member is built, so the engine already exists when its render system
  // is asked for the null backend. Recording has to be on before the first frame: a backend that
  // does not record is handed no cameras, and drawnBy() would find none.
  RenderSystemTest() { eng::RenderSystem::current().nullBackend()->setRecording(true); }

  std::shared_ptr<eng::Mesh> mesh = eng::Primitives::cube(1.0f);
  std::shared_ptr<eng::Material> material = std::make_shared<eng::Material>("Standard");

  // Every cube shares the fixture's one mesh and one material, so two cubes differ only in name,
  // layer and place. The returned reference lets a test move, hide or disable the object between
  // frames.
  GameObject& cube(const std::string& name, Vector3 position, int layer = 0) {
    GameObject& go = GameObject::create(name);
    go.setLayer(layer);
    go.transform().setPosition(position);
    go.addComponent<eng::MeshFilter>().setSharedMesh(mesh);
    go.addComponent<eng::MeshRenderer>().setSharedMaterial(material);
    return go;
  }

  // Looks along +z from the origin.
  Camera& camera(const std::string& name, float depth = 0, std::uint32_t mask = 0xFFFFFFFFu) {
    Camera& c = GameObject::create(name).addComponent<Camera>();
    c.depth = depth;
    c.cullingMask = mask;
    return c;
  }

  // Each call advances the engine by one frame, so two calls in a row look at two different
  // frames. The result refers to the backend's own record and is no copy: read what is needed from
  // it before running another frame or replacing the backend.
  const eng::NullRenderBackend::FrameRecord& frame() {
    engine.frame(kFrame);
    return eng::RenderSystem::current().nullBackend()->lastFrame();
  }

  // Runs a new frame, then returns the renderer names of the first camera with this name, in the
  // order they were recorded. Comparing with a Names list therefore checks the order too.
  Names drawnBy(const std::string& cameraName) {
    for (const auto& c : frame().cameras)
      if (c.camera == cameraName) return c.renderers;
    // This failure does not stop the test, but it keeps a camera that never drew from passing as
    // one that drew an empty list, which several tests expect. The ASSERT macros cannot be used
    // here, as they need a function returning void.
    ADD_FAILURE() << "camera " << cameraName << " did not draw";
    return {};
  }

  // Declared last, so it is built after the mesh and the material and destroyed before them.
  Engine engine;
};

// The texture camera has the greatest depth, 10, and still comes first; depth orders only the two
// screen cameras after it, -1 before 5. The disabled camera leaves no entry, hence three records
// from four cameras.
TEST_F(RenderSystemTest, CamerasDrawTargetsFirstThenByDepth) {
  camera("Top", 5);
  camera("Back", -1);
  Camera& toTexture = camera("ToTexture", 10);
  toTexture.targetTexture = std::make_shared<eng::RenderTexture>(16, 16);
  // The record names a target by its texture's name; a camera drawing to the screen has an empty
  // one.
  toTexture.targetTexture->setName("StickTexture");
  camera("Middle", 0).setEnabled(false);
  const auto& f = frame();
  ASSERT_EQ(f.cameras.size(), 3u);
  EXPECT_EQ(f.cameras[0].camera, "ToTexture");
  EXPECT_EQ(f.cameras[0].target, "StickTexture");
  EXPECT_EQ(f.cameras[1].camera, "Back");
  EXPECT_EQ(f.cameras[2].camera, "Top");
  EXPECT_EQ(f.cameras[2].target, "");
}

// The name becomes the suffix of the generated test's name, so it must be unique in the suite and
// hold only letters, digits and underscores.
struct MaskCase {
  const char* name;
  std::uint32_t mask;
  Names expected;
};

class CullingMaskTest : public RenderSystemTest, public ::testing::WithParamInterface<MaskCase> {};

// A layer's number is its bit in the mask: layers 0, 3 and 8 are bits 0, 3 and 8. All three cubes
// stand in plain view, so only the mask can leave one out.
TEST_P(CullingMaskTest, DrawsOnlyLayersInTheMask) {
  cube("OnDefault", {0, 0, 10}, 0);
  cube("OnThree", {1, 0, 10}, 3);
  cube("OnAircraft", {-1, 0, 10}, 8);
  camera("Cam", 0, GetParam().mask);
  EXPECT_EQ(drawnBy("Cam"), GetParam().expected);
}

// Expected names stand in the order the cubes are created. ThreeAndEight is 0x108, bits 3 and 8,
// so layer 0 drops out; AllButAircraft is 0xFFFFFEFF, which clears bit 8 alone.
INSTANTIATE_TEST_SUITE_P(Masks, CullingMaskTest,
                         ::testing::Values(MaskCase{"Everything", 0xFFFFFFFFu, {"OnDefault", "OnThree", "OnAircraft"}},
                                           MaskCase{"Nothing", 0u, {}}, MaskCase{"DefaultOnly", 1u << 0, {"OnDefault"}},
                                           MaskCase{"AllButAircraft", ~(1u << 8), {"OnDefault", "OnThree"}},
                                           MaskCase{"ThreeAndEight", (1u << 3) | (1u << 8), {"OnThree", "OnAircraft"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A layer distance of zero sets no limit of its own and leaves the far plane to decide.
struct DistanceCase {
  const char* name;
  float layerTwoDistance;
  float farClip;
  Names expected;
};

class LayerCullDistanceTest : public RenderSystemTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(LayerCullDistanceTest, MeasuresFromTheCameraToTheBoundsCentre) {
  cube("Near", {0, 0, 10}, 2);
  // 40 forward and 30 aside: 50 away in a straight line, though only 40 along the view axis.
  cube("Aside", {30, 0, 40}, 2);
  cube("Far", {0, 0, 150}, 2);
  cube("FarOtherLayer", {0, 0, 150}, 0);
  Camera& c = camera("Cam");
  // The cube called Aside stands atan(30/40), about 37 degrees, off the view axis. The field has
  // to be wide enough to hold it, or the edge of the view would cut it before its distance
  // mattered.
  c.fieldOfView = 120;
  c.farClipPlane = GetParam().farClip;
  // The index is the layer number, so only the cubes on layer 2 are held to this limit.
  c.layerCullDistances[2] = GetParam().layerTwoDistance;
  EXPECT_EQ(drawnBy("Cam"), GetParam().expected);
}

// The cubes on layer 2 are 10, 50 and 150 away. A limit of 60 drops only the last; 45 drops Aside
// as well, which a limit measured along the axis (40) would have kept. With no layer limit, a far
// plane at 100 cuts both cubes at 150 whatever their layer.
INSTANTIATE_TEST_SUITE_P(
    Distances, LayerCullDistanceTest,
    ::testing::Values(DistanceCase{"ZeroMeansFarPlane", 0, 1000, {"Near", "Aside", "Far", "FarOtherLayer"}},
                      DistanceCase{"SixtyKeepsTheMiddle", 60, 1000, {"Near", "Aside", "FarOtherLayer"}},
                      DistanceCase{"FortyFiveIsStraightLine", 45, 1000, {"Near", "FarOtherLayer"}},
                      DistanceCase{"FarPlaneStillCuts", 0, 100, {"Near", "Aside"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Apart from Visible, each object has one reason of its own not to be drawn, so an extra name in
// the result points to the rule that broke.
TEST_F(RenderSystemTest, SkipsDisabledInactiveAndOutOfView) {
  cube("Visible", {0, 0, 10});
  cube("Disabled", {0, 0, 10}).getComponent<eng::MeshRenderer>()->setEnabled(false);
  cube("Inactive", {0, 0, 10}).setActive(false);
  // The child stays active itself and stands where Visible does; only its parent is switched off.
  // This shows that the state of the whole chain of parents counts, not just the object's own
  // flag.
  GameObject& parent = GameObject::create("Parent");
  GameObject& child = parent.addChild("UnderInactiveParent");
  child.addComponent<eng::MeshFilter>().setSharedMesh(mesh);
  child.addComponent<eng::MeshRenderer>().setSharedMaterial(material);
  child.transform().setPosition({0, 0, 10});
  parent.setActive(false);
  cube("Behind", {0, 0, -10});
  // 200 aside at a depth of 10 is about 87 degrees off the axis, in front of the camera but
  // outside its view.
  cube("FarAside", {200, 0, 10});
  GameObject& noMesh = GameObject::create("NoMesh");
  // A renderer with no mesh filter beside it has nothing to draw; it must be passed over without
  // stopping the frame.
  noMesh.addComponent<eng::MeshRenderer>();
  camera("Cam");
  EXPECT_EQ(drawnBy("Cam"), Names{"Visible"});
  // isVisible() reflects the frame that drawnBy() has just run, so it can only be checked after
  // that call.
  EXPECT_TRUE(GameObject::find("Visible")->getComponent<eng::MeshRenderer>()->isVisible());
  EXPECT_FALSE(GameObject::find("Behind")->getComponent<eng::MeshRenderer>()->isVisible());
}

// Switching the object off and on again must bring its existing renderer back, without adding the
// component anew.
TEST_F(RenderSystemTest, ReEnabledRendererIsDrawnAgain) {
  GameObject& a = cube("A", {0, 0, 10});
  camera("Cam");
  a.setActive(false);
  EXPECT_EQ(drawnBy("Cam"), Names{});
  a.setActive(true);
  EXPECT_EQ(drawnBy("Cam"), Names{"A"});
}

// The group picks a level from its height as a share of the picture: at least 0.5 gives the
// detailed one, at least 0.1 the coarse one, and below that nothing is drawn.
TEST_F(RenderSystemTest, LodGroupShowsOneLevelPerCamera) {
  GameObject& root = GameObject::create("Tree");
  // Each level is a child of the root, so moving the root carries both levels along. The group is
  // given pointers to the renderers returned here.
  auto addLevel = [&](const char* name) -> eng::Renderer& {
    GameObject& go = root.addChild(name);
    go.addComponent<eng::MeshFilter>().setSharedMesh(mesh);
    auto& r = go.addComponent<eng::MeshRenderer>();
    r.setSharedMaterial(material);
    return r;
  };
  eng::Renderer& detailed = addLevel("Detailed");
  eng::Renderer& coarse = addLevel("Coarse");
  auto& group = root.addComponent<eng::LODGroup>();
  group.size = 2.0f;
  group.setLODs({{0.5f, {&detailed}}, {0.1f, {&coarse}}});

  Camera& cam = camera("Cam");
  cam.fieldOfView = 60;
  struct Step {
    float distance;
    Names expected;
  };
  // Height on screen: size / (2 d tan 30°) = 1.732 / d.
  for (const Step& s : {Step{2, {"Detailed"}}, Step{6, {"Coarse"}}, Step{30, {}}}) {
    root.transform().setPosition({0, 0, s.distance});
    EXPECT_EQ(drawnBy("Cam"), s.expected) << "at distance " << s.distance;
  }
  // A camera drawing a small picture takes coarser levels sooner: at half the bias it sees the group
  // as if twice as far.
  cam.lodBias = 0.5f;
  // Halved, the share is 0.433 at distance 2, now below 0.5; 0.577 at 1.5; and 0.058 at 15, where
  // the full bias would give 0.115 and still show the coarse level.
  for (const Step& s : {Step{2, {"Coarse"}}, Step{1.5f, {"Detailed"}}, Step{15, {}}}) {
    root.transform().setPosition({0, 0, s.distance});
    EXPECT_EQ(drawnBy("Cam"), s.expected) << "at distance " << s.distance << " with half the bias";
  }
  // The root still stands at 15, where nothing was drawn a moment ago: a forced level overrides
  // both the choice by size and the cut below the last level.
  group.forceLOD(0);
  EXPECT_EQ(drawnBy("Cam"), Names{"Detailed"});
}

// A camera with a smallest size leaves out what would span fewer pixels than that on its picture.
TEST_F(RenderSystemTest, ObjectsSmallerThanTheCamerasSmallestSizeAreLeftOut) {
  Camera& cam = camera("Cam");
  cam.fieldOfView = 60;
  GameObject& box = cube("Box", {0, 0, 10});
  // The unit cube's bounds span 1.732 / (2 d tan 30°) of the picture's height at distance d.
  const float height = static_cast<float>(cam.pixelHeight());
  // With a height of zero the smallest size worked out below would be zero too, which switches the
  // limit off.
  ASSERT_GT(height, 0);
  // 1.732 is the square root of 3, the diagonal of the unit cube, so the size is that of the whole
  // bounds and not of one face. The result is in pixels.
  auto span = [&](float d) { return 1.732f / (2 * d * std::tan(30 * eng::math::kDeg2Rad)) * height; };
  // Puts the limit exactly at distance 100: at 90 the box spans 1.11 times the smallest size and
  // is drawn, at 110 only 0.91 times and is left out.
  cam.minimumPixelSize = span(100);
  struct Step {
    float distance;
    Names expected;
  };
  // At 0.5 the near face of the cube touches the camera, which is then inside the sphere around
  // the box. Such an object must be drawn and not lost to the size test.
  for (const Step& s : {Step{50, {"Box"}}, Step{90, {"Box"}}, Step{110, {}}, Step{1000, {}}, Step{0.5f, {"Box"}}}) {
    box.transform().setPosition({0, 0, s.distance});
    EXPECT_EQ(drawnBy("Cam"), s.expected) << "at distance " << s.distance;
  }
  cam.minimumPixelSize = 0;
  // The same distance drew nothing with the limit on, so it was the limit and not the far plane
  // that removed the box there.
  box.transform().setPosition({0, 0, 1000});
  EXPECT_EQ(drawnBy("Cam"), Names{"Box"}) << "no smallest size draws everything";
}

// The two requests differ only in layer. Of the three instances the one at z = -5 is behind the
// camera, so one batch with two instances is left.
TEST_F(RenderSystemTest, InstancedDrawsAreCulledPerInstanceAndLastOneFrame) {
  camera("Cam", 0, ~(1u << 9));
  std::vector<eng::Matrix4x4> matrices = {eng::Matrix4x4::translate({0, 0, 5}), eng::Matrix4x4::translate({1, 0, 8}),
                                          eng::Matrix4x4::translate({0, 0, -5})};
  ASSERT_TRUE(eng::Graphics::drawMeshInstanced(mesh, 0, material, matrices, 0));
  // Queueing succeeds even for a layer that no camera sees; the mask is applied later, when a
  // camera is culled.
  ASSERT_TRUE(eng::Graphics::drawMeshInstanced(mesh, 0, material, matrices, 9));  // layer not in the mask
  const auto& f = frame();
  ASSERT_EQ(f.cameras.size(), 1u);
  EXPECT_EQ(f.cameras[0].instancedBatches, 1);
  EXPECT_EQ(f.cameras[0].instances, 2);
  // Nothing was queued for this second frame. A caller that wants the instances to stay has to ask
  // again every frame.
  EXPECT_EQ(frame().cameras[0].instancedBatches, 0);
}

// Checks both sides of the limit: 1024 matrices are refused with a logged error, 1023 are taken.
TEST_F(RenderSystemTest, InstancedDrawRefusesBadRequests) {
  eng::log::Capture capture;
  std::vector<eng::Matrix4x4> many(1024);
  EXPECT_FALSE(eng::Graphics::drawMeshInstanced(mesh, 0, material, many));
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "1 to 1023"));
  many.resize(1023);
  EXPECT_TRUE(eng::Graphics::drawMeshInstanced(mesh, 0, material, many));
  // The number of matrices is allowed now, so these two calls are refused for their other
  // arguments, the index 1 and the null mesh.
  EXPECT_FALSE(eng::Graphics::drawMeshInstanced(mesh, 1, material, many));
  EXPECT_FALSE(eng::Graphics::drawMeshInstanced(nullptr, 0, material, many));
  // No frame has run to empty the queue, so it holds just the one accepted request; a refused one
  // must leave nothing behind.
  EXPECT_EQ(eng::RenderSystem::current().queuedInstancedCount(), 1u);
}

TEST_F(RenderSystemTest, NullBackendFillsTargetTexturesWithTheClearColour) {
  Camera& c = camera("Cam");
  c.clearFlags = eng::CameraClearFlags::SolidColor;
  c.backgroundColor = eng::Color(0, 1, 0, 0);
  auto rt = std::make_shared<eng::RenderTexture>(8, 4);
  // Without this the null backend leaves the pixels empty, and there would be no colour to
  // compare.
  rt->readback = true;
  c.targetTexture = rt;
  const auto before = rt->version();
  frame();
  // 8 by 4 pixels make 32. The clear colour (0, 1, 0, 0) becomes the bytes (0, 255, 0, 0), its
  // alpha of zero kept.
  ASSERT_EQ(rt->pixels.size(), 32u);
  EXPECT_EQ(rt->pixels.front(), (eng::Color32{0, 255, 0, 0}));
  EXPECT_EQ(rt->pixels.back(), (eng::Color32{0, 255, 0, 0}));
  EXPECT_GT(rt->version(), before);
}

// A camera that draws only when its picture changes: after a first frame that draws, one change
// between the second and the third frame, and whether the third draws.
struct PictureCase {
  const char* name;
  // Takes both cubes and the camera so that every case fits one signature; a case leaves the
  // parameters it does not need unnamed.
  std::function<void(GameObject& seen, GameObject& unseen, Camera& cam)> change;
  bool drawsAgain;
};

class PictureChangeTest : public RenderSystemTest, public ::testing::WithParamInterface<PictureCase> {};

// Stick sees layer 12 only, while Screen sees both cubes. The unseen cube is thus really drawn in
// the frame, just not in the picture being watched.
TEST_P(PictureChangeTest, DrawsOnlyWhenThePictureChanges) {
  GameObject& seen = cube("Seen", {0, 0, 5}, 12);
  GameObject& unseen = cube("Unseen", {1, 0, 5}, 0);
  Camera& cam = camera("Stick", 0, 1u << 12);
  // With a solid clear the background colour is part of the picture, which the BackgroundChanged
  // case relies on.
  cam.clearFlags = eng::CameraClearFlags::SolidColor;
  cam.targetTexture = std::make_shared<eng::RenderTexture>(64, 64);
  cam.drawOnlyWhenChanged = true;
  camera("Screen");
  // Each call runs one frame, so the four checks below cover four frames in a row and none may be
  // added or dropped lightly.
  auto drew = [&] {
    for (const auto& c : frame().cameras)
      if (c.camera == "Stick") return true;
    return false;
  };
  EXPECT_TRUE(drew());
  EXPECT_FALSE(drew());
  GetParam().change(seen, unseen, cam);
  EXPECT_EQ(drew(), GetParam().drawsAgain);
  // Whatever the change was, one draw must have taken it in; otherwise the camera would go on
  // drawing an unchanged picture.
  EXPECT_FALSE(drew());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PictureChangeTest,
    ::testing::Values(
        PictureCase{"Nothing", [](GameObject&, GameObject&, Camera&) {}, false},
        PictureCase{"SeenModelTurns",
                    [](GameObject& seen, GameObject&, Camera&) {
                      // Only the rotation differs, so comparing positions alone would miss this
                      // change.
                      seen.transform().setLocalEulerAngles({0, 0, 20});
                    },
                    true},
        PictureCase{"OtherLayerMoves",
                    [](GameObject&, GameObject& unseen, Camera&) { unseen.transform().setPosition({2, 0, 5}); },
                    false},
        PictureCase{"SeenModelHidden",
                    [](GameObject& seen, GameObject&, Camera&) {
                      seen.getComponent<eng::MeshRenderer>()->setEnabled(false);
                    },
                    true},
        PictureCase{"MaterialRecoloured",
                    [](GameObject& seen, GameObject&, Camera&) {
                      seen.getComponent<eng::MeshRenderer>()->material()->setColor(eng::Color(1, 0, 0, 1));
                    },
                    true},
        PictureCase{"BackgroundChanged",
                    [](GameObject&, GameObject&, Camera& cam) { cam.backgroundColor = eng::Color(0, 0, 1, 1); },
                    true},
        PictureCase{"NewTexture",
                    [](GameObject&, GameObject&, Camera& cam) {
                      // The new texture has the same size as the old one, but the picture was
                      // drawn into the other, so the camera has to draw again.
                      cam.targetTexture = std::make_shared<eng::RenderTexture>(64, 64);
                    },
                    true},
        PictureCase{"CameraMoves",
                    [](GameObject&, GameObject&, Camera& cam) { cam.transform().setPosition({0, 0.5f, 0}); },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// A camera drawing every third frame into its texture: after its first draw it skips two frames and
// draws the third, unless its texture stops holding its picture between two draws (the change made
// right after a draw), which has it draw in the very next frame.
struct IntervalCase {
  const char* name;
  std::function<void(Camera& cam, Camera& other)> change;
  bool drawsNext;
};

class DrawIntervalTest : public RenderSystemTest, public ::testing::WithParamInterface<IntervalCase> {};

// The existing target is checked for its picture in every frame, also in those the interval would
// skip. The test first finds the camera's rhythm, confirms it over two rounds, then makes its
// change.
TEST_P(DrawIntervalTest, DrawsEveryFewFramesUnlessItsTextureLostThePicture) {
  cube("Seen", {0, 0, 5});
  Camera& cam = camera("Picture");
  cam.targetTexture = std::make_shared<eng::RenderTexture>(64, 64);
  cam.drawEveryFrames = 3;
  Camera& other = camera("Other");
  // Kept off so that it touches no texture until the AnotherCameraDrewIntoIt case switches it on.
  other.setEnabled(false);
  auto drew = [&] {
    for (const auto& c : frame().cameras)
      if (c.camera == "Picture") return true;
    return false;
  };
  ASSERT_TRUE(drew());  // the new texture holds no picture yet
  // The first draw came because the texture was new, not because the interval was up. Up to three
  // more frames run here, until the next draw, so that the pattern below starts right after one.
  int wait = 1;
  while (!drew() && wait < 3) ++wait;
  ASSERT_LE(wait, 3);
  // The pattern ends on a draw, so an unchanged camera skips the next frame, as the Nothing case
  // shows. A draw in that frame must then come from the change.
  for (bool expected : {false, false, true, false, false, true}) EXPECT_EQ(drew(), expected);
  GetParam().change(cam, other);
  EXPECT_EQ(drew(), GetParam().drawsNext);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawIntervalTest,
    ::testing::Values(IntervalCase{"Nothing", [](Camera&, Camera&) {}, false},
                      IntervalCase{"TextureResized", [](Camera& cam, Camera&) { cam.targetTexture->resize(32, 32); },
                                   true},
                      IntervalCase{"NewTexture",
                                   [](Camera& cam, Camera&) {
                                     cam.targetTexture = std::make_shared<eng::RenderTexture>(64, 64);
                                   },
                                   true},
                      IntervalCase{"AnotherCameraDrewIntoIt",
                                   [](Camera& cam, Camera& other) {
                                     other.targetTexture = cam.targetTexture;
                                     // Other overwrites the texture earlier in the very frame
                                     // being checked, so the loss has to be noticed within that
                                     // frame and not one later.
                                     other.depth = -1;  // draws before it
                                     other.setEnabled(true);
                                   },
                                   true},
                      IntervalCase{"NewBackend",
                                   [](Camera&, Camera&) {
                                     eng::RenderSystem::current().setBackend(nullptr);
                                     // Recording is set on the backend and not on the render
                                     // system, so the new one has to be switched on before drew()
                                     // can read from it.
                                     eng::RenderSystem::current().nullBackend()->setRecording(true);
                                   },
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// Live particles move on their own: a camera that sees them draws every frame.
TEST_F(RenderSystemTest, CameraSeeingParticlesDrawsEveryFrame) {
  GameObject& smoke = GameObject::create("Smoke");
  smoke.transform().setPosition({0, 0, 10});
  auto& ps = smoke.addComponent<eng::ParticleSystem>();
  ps.main.playOnAwake = false;
  // Particles come from this call alone, as the system does not start by itself.
  ps.emit(5);
  Camera& cam = camera("Cam");
  cam.targetTexture = std::make_shared<eng::RenderTexture>(64, 64);
  cam.drawOnlyWhenChanged = true;
  // There is one camera in the scene, so a frame it skipped would show no camera at all.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame().cameras.size(), 1u);
}

TEST_F(RenderSystemTest, NullBackendGivesNoPixelsToTexturesNotReadBack) {
  Camera& c = camera("Cam");
  c.clearFlags = eng::CameraClearFlags::SolidColor;
  auto rt = std::make_shared<eng::RenderTexture>(512, 512, 24, 2);
  c.targetTexture = rt;
  const auto before = rt->version();
  EXPECT_EQ(frame().cameras.size(), 1u);
  EXPECT_TRUE(rt->pixels.empty());
  // An empty list could still hold memory; a capacity of zero shows that room for the 512 by 512
  // pixels was never set aside.
  EXPECT_EQ(rt->pixels.capacity(), 0u);
  // The version still goes up, so whoever watches it learns of the draw even without pixels.
  EXPECT_GT(rt->version(), before);
}

// A headless game records nothing: no camera is culled, no overlay provider is asked for batches.
TEST_F(RenderSystemTest, NullBackendNotRecordingIsHandedNothing) {
  eng::NullRenderBackend& null = *eng::RenderSystem::current().nullBackend();
  null.setRecording(false);
  cube("Visible", {0, 0, 5});
  Camera& c = camera("Cam");
  auto rt = std::make_shared<eng::RenderTexture>(64, 64);
  rt->readback = true;
  c.targetTexture = rt;
  int asked = 0;
  eng::Overlay::addProvider(0, [&](std::vector<eng::UiDrawBatch>&) { ++asked; });
  const long drawn = null.framesDrawn();
  engine.frame(kFrame);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(null.framesDrawn(), drawn);
  EXPECT_TRUE(rt->pixels.empty());
  // No camera was culled, so the cube counts as unseen although it stands right in front of one.
  EXPECT_FALSE(GameObject::find("Visible")->getComponent<eng::MeshRenderer>()->isVisible());

  // The same scene is drawn as soon as recording is on, which shows that nothing but this setting
  // held it back.
  null.setRecording(true);
  EXPECT_EQ(frame().cameras.size(), 1u);
  EXPECT_EQ(asked, 1);
}

TEST_F(RenderSystemTest, ParticleSystemsAreDrawnOnlyWithParticles) {
  GameObject& smoke = GameObject::create("Smoke");
  smoke.transform().setPosition({0, 0, 10});
  auto& ps = smoke.addComponent<eng::ParticleSystem>();
  ps.main.playOnAwake = false;
  camera("Cam");
  // A system without live particles is left out of the record altogether, not listed as empty.
  EXPECT_TRUE(frame().cameras[0].particleSystems.empty());
  ps.emit(5);
  EXPECT_EQ(frame().cameras[0].particleSystems, Names{"Smoke"});
  // Particle systems have a list of their own and must not turn up among the renderers as well.
  EXPECT_TRUE(frame().cameras[0].renderers.empty());
}

// With two tagged cameras the one created first wins. Once it is disabled the next takes over, and
// allCameras() leaves it out too: Untagged and B remain.
TEST_F(RenderSystemTest, MainCameraIsTheFirstEnabledTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  camera("Untagged");
  Camera& a = camera("A");
  Camera& b = camera("B");
  a.gameObject().setTag("MainCamera");
  b.gameObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), &a);
  a.setEnabled(false);
  EXPECT_EQ(Camera::main(), &b);
  EXPECT_EQ(Camera::allCameras().size(), 2u);
}

TEST_F(RenderSystemTest, OverlayProvidersRunInOrderAfterTheCameras) {
  std::vector<std::string> calls;
  eng::UiDrawBatch quad;
  quad.vertices.resize(6);
  // Added first but with the highest number, so it runs last: the number decides, and providers
  // with equal numbers keep the order they were added in.
  const auto top = eng::Overlay::addProvider(100, [&](std::vector<eng::UiDrawBatch>& out) {
    calls.push_back("top");
    out.push_back(quad);
  });
  eng::Overlay::addProvider(0, [&](std::vector<eng::UiDrawBatch>& out) {
    calls.push_back("canvas");
    out.push_back(quad);
    out.push_back(quad);
  });
  eng::Overlay::addProvider(0, [&](std::vector<eng::UiDrawBatch>&) {
    calls.push_back("throws");
    // The exception must end with this provider: the one after it still runs, and the message goes
    // to the log.
    throw std::runtime_error("broken widget");
  });
  int imguiAsked = 0;
  eng::Overlay::addImGuiProvider(1000, [&]() -> ImDrawData* {
    ++imguiAsked;
    // A null result means nothing to draw: the provider is asked, but no ImGui draw is counted.
    return nullptr;
  });
  eng::log::Capture capture;
  const auto& f = frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"canvas", "throws", "top"}));
  EXPECT_EQ(f.uiBatches, 3);
  // Two batches from canvas and one from top, with six vertices each, make 18.
  EXPECT_EQ(f.uiVertices, 18);
  EXPECT_EQ(imguiAsked, 1);
  EXPECT_EQ(f.imguiDraws, 0);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "broken widget"));

  EXPECT_TRUE(eng::Overlay::removeProvider(top));
  EXPECT_FALSE(eng::Overlay::removeProvider(top));
  calls.clear();
  frame();
  // Throwing does not remove a provider; it is asked again in the next frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"canvas", "throws"}));
}

}  // namespace
