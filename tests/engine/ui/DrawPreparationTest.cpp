// What a scene will draw is handed to the backend ahead of its first frame: each mesh and texture
// once, hidden objects and UI pictures included; and per camera one draw of each material it sees,
// into its own target, so that the driver's states are ready too.

#include "engine/ui/DrawPreparation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/backends/null/NullRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Counts what it is asked to prepare, by object.
class PreparingBackend : public eng::NullRenderBackend {
 public:
  // The counts go into a map owned by the caller, so a test reads them without asking the backend.
  explicit PreparingBackend(std::map<const void*, int>& prepared) : prepared_(prepared) {}
  using eng::NullRenderBackend::prepare;
  // The key is the object's address: the same texture handed over twice shows as 2, while two
  // equal textures stay apart.
  void prepare(const eng::Texture& texture) override { ++prepared_[&texture]; }
  void prepare(const eng::Mesh& mesh) override { ++prepared_[&mesh]; }
  void prepare(const eng::Material& material) override { ++prepared_[&material]; }
  // Draw states are prepared only for a backend that wants frames; with false here, passes and
  // uiTextures would stay empty.
  bool wantsFrames() const override { return true; }
  // Notes only which camera the pass was for, in the order the passes arrive.
  void prepare(const eng::RenderPass& pass) override { passes.push_back(pass.camera); }
  // Replaces the list of an earlier call, so it shows the last one only.
  void prepareUi(const std::vector<const eng::Texture*>& textures) override { uiTextures = textures; }

  std::vector<const eng::Camera*> passes;
  std::vector<const eng::Texture*> uiTextures;

 private:
  std::map<const void*, int>& prepared_;
};

class DrawPreparationTest : public balsa::test::UiFixture {
 protected:
  DrawPreparationTest() {
    auto owned = std::make_unique<PreparingBackend>(prepared);
    // Ownership moves to the render system on the next line, so this plain pointer is what the
    // tests look through. It is good only as long as that backend stays in place.
    backend = owned.get();
    eng::RenderSystem::current().setBackend(std::move(owned));
  }

  static std::shared_ptr<eng::Texture2D> texture() {
    auto t = std::make_shared<eng::Texture2D>(2, 2);
    t->apply();
    return t;
  }

  std::map<const void*, int> prepared;
  PreparingBackend* backend = nullptr;
};

// Two objects share one mesh and one material, and one of them is inactive, as is the image. The
// three things to hand over are the cube, its paint and the image's picture.
TEST_F(DrawPreparationTest, EachMeshAndTextureOfTheSceneIsHandedOnce) {
  const std::shared_ptr<eng::Mesh> cube = eng::Primitives::cube(1);
  const std::shared_ptr<eng::Texture2D> paint = texture(), picture = texture();
  auto material = std::make_shared<eng::Material>();
  material->setTexture("_MainTex", paint);
  for (const char* name : {"Shown", "Hidden"}) {
    eng::GameObject& go = eng::GameObject::create(name);
    go.addComponent<eng::MeshFilter>().setMesh(cube);
    go.addComponent<eng::MeshRenderer>().setSharedMaterial(material);
    if (std::string(name) == "Hidden") go.setActive(false);
  }
  eng::RawImage& image = makeCanvas().gameObject().addChild("Picture").addComponent<eng::RawImage>();
  image.setTexture(picture);
  image.gameObject().setActive(false);

  EXPECT_EQ(eng::prepareForDrawing(eng::scenes().activeScene()), 3u);
  // Compares the whole map, so handing over anything else, the material included, would fail just
  // as a second handover of the cube would.
  EXPECT_EQ(prepared, (std::map<const void*, int>{{cube.get(), 1}, {paint.get(), 1}, {picture.get(), 1}}));
}

TEST_F(DrawPreparationTest, EachCameraGetsOneDrawPerMaterialItSeesIntoItsOwnTarget) {
  const std::shared_ptr<eng::Mesh> cube = eng::Primitives::cube(1);
  auto shared = std::make_shared<eng::Material>(), other = std::make_shared<eng::Material>();
  auto hidden = std::make_shared<eng::Material>(), sky = std::make_shared<eng::Material>();
  struct Placed {
    const char* name;
    std::shared_ptr<eng::Material> material;
    int layer;
    bool active;
  };
  // Two renderers share a material; a hidden one still counts; layer 9 only the screen camera sees.
  const Placed placed[] = {{"A", shared, 0, true},  {"B", shared, 0, true},
                           {"C", other, 0, true},   {"D", hidden, 0, false},
                           {"E", sky, 9, true}};
  // Keeps the renderers by name, so that the expected lists below can be written in terms of the
  // table above.
  std::map<std::string, eng::Renderer*> renderers;
  for (const Placed& p : placed) {
    eng::GameObject& go = eng::GameObject::create(p.name);
    go.setLayer(p.layer);
    go.addComponent<eng::MeshFilter>().setMesh(cube);
    auto& r = go.addComponent<eng::MeshRenderer>();
    r.setSharedMaterial(p.material);
    renderers[p.name] = &r;
    go.setActive(p.active);
  }
  auto& screen = eng::GameObject::create("Screen").addComponent<eng::Camera>();
  auto& picture = eng::GameObject::create("Picture").addComponent<eng::Camera>();
  picture.targetTexture = std::make_shared<eng::RenderTexture>(64, 32, 24, 2);
  // Only bit 0 is set, so this camera sees layer 0 and not E on layer 9.
  picture.cullingMask = 1u;
  // Off until later, it may not have its target yet.
  eng::GameObject::create("Later").addComponent<eng::Camera>().setEnabled(false);
  eng::RawImage& image = makeCanvas().gameObject().addChild("Shown").addComponent<eng::RawImage>();
  image.setTexture(picture.targetTexture);

  const std::vector<eng::RenderPass> passes = eng::preparationPasses(eng::scenes().activeScene());
  // Three cameras exist, but the disabled one gets no pass unless it is announced, as the next
  // test does.
  ASSERT_EQ(passes.size(), 2u);
  std::map<const eng::Camera*, const eng::RenderPass*> byCamera;
  // Points into the list of passes, which therefore has to stay unchanged while the map is in use.
  for (const eng::RenderPass& pass : passes) byCamera[pass.camera] = &pass;
  ASSERT_TRUE(byCamera.contains(&screen) && byCamera.contains(&picture));
  EXPECT_EQ(byCamera[&screen]->target, nullptr);
  EXPECT_EQ(byCamera[&screen]->samples, 1);
  // A stands for B too, since both use the same material and one draw per material is enough. D is
  // listed although it is inactive, because it may be shown later.
  EXPECT_EQ(byCamera[&screen]->renderers,
            (std::vector<eng::Renderer*>{renderers["A"], renderers["C"], renderers["D"], renderers["E"]}));
  EXPECT_EQ(byCamera[&picture]->target, picture.targetTexture.get());
  // The sample count comes from the camera's target, made with 2; the screen pass has 1.
  EXPECT_EQ(byCamera[&picture]->samples, 2);
  EXPECT_EQ(byCamera[&picture]->renderers,
            (std::vector<eng::Renderer*>{renderers["A"], renderers["C"], renderers["D"]}));

  // The result is the number of passes, one for each camera that is on.
  EXPECT_EQ(eng::prepareDrawStates(eng::scenes().activeScene()), 2u);
  EXPECT_EQ(backend->passes.size(), 2u);
  // The overlay's plain colour, and the picture its image shows.
  EXPECT_EQ(backend->uiTextures, (std::vector<const eng::Texture*>{nullptr, picture.targetTexture.get()}));
}

// A camera that comes on later, into a texture of its own made then, is readied into a stand-in.
TEST_F(DrawPreparationTest, ACameraThatComesOnLaterIsReadiedIntoAStandInOfItsKind) {
  const std::shared_ptr<eng::Mesh> cube = eng::Primitives::cube(1);
  std::map<std::string, eng::Renderer*> renderers;
  // Each object gets a material of its own below, so none is dropped as a repeat and only the
  // layer decides which camera lists it.
  for (auto [name, layer, active] : {std::tuple{"Ground", 0, true}, {"Stick", 9, false}, {"Boot", 9, true}}) {
    eng::GameObject& go = eng::GameObject::create(name);
    go.setLayer(layer);
    go.addComponent<eng::MeshFilter>().setMesh(cube);
    renderers[name] = &go.addComponent<eng::MeshRenderer>();
    renderers[name]->setSharedMaterial(std::make_shared<eng::Material>());
    go.setActive(active);
  }
  auto& screen = eng::GameObject::create("Screen").addComponent<eng::Camera>();
  screen.cullingMask = 1u;
  auto& later = eng::GameObject::create("Later").addComponent<eng::Camera>();
  later.cullingMask = 1u << 9;
  later.setEnabled(false);
  eng::DrawsToCome toCome;
  // Names the disabled camera together with a texture like the one it will draw into. The pass
  // takes this texture as its target, and with it the four samples.
  toCome.cameras.push_back({&later, std::make_shared<eng::RenderTexture>(4, 4, 16, 4)});

  const std::vector<eng::RenderPass> passes = eng::preparationPasses(eng::scenes().activeScene(), toCome);
  // The camera that is already on comes first, the announced one after it.
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].camera, &screen);
  EXPECT_EQ(passes[0].target, nullptr);
  EXPECT_EQ(passes[0].renderers, (std::vector<eng::Renderer*>{renderers["Ground"]}));
  EXPECT_EQ(passes[1].camera, &later);
  EXPECT_EQ(passes[1].target, toCome.cameras[0].like.get());
  EXPECT_EQ(passes[1].samples, 4);
  // Mask 1u << 9 leaves Ground out. Stick is inactive and still listed, as hidden objects count
  // for announced cameras too.
  EXPECT_EQ(passes[1].renderers, (std::vector<eng::Renderer*>{renderers["Stick"], renderers["Boot"]}));
  EXPECT_EQ(eng::prepareDrawStates(eng::scenes().activeScene(), toCome), 2u);
  EXPECT_EQ(backend->passes, (std::vector<const eng::Camera*>{&screen, &later}));
}

TEST_F(DrawPreparationTest, MaterialsToComeAreHandedWithTheScenesDrawStates) {
  eng::GameObject::create("Screen").addComponent<eng::Camera>();
  const auto paint = std::make_shared<eng::Material>(), glass = std::make_shared<eng::Material>("Transparent/Diffuse");
  eng::DrawsToCome toCome;
  // The null entry must be skipped without losing the material after it.
  toCome.materials = {paint.get(), nullptr, glass.get()};
  // Counts the one camera's pass, not the materials, which are checked through the map. The scene
  // has no renderers, and its camera still gets a pass.
  EXPECT_EQ(eng::prepareDrawStates(eng::scenes().activeScene(), toCome), 1u);
  EXPECT_EQ(prepared[paint.get()], 1);
  EXPECT_EQ(prepared[glass.get()], 1);
}

TEST_F(DrawPreparationTest, NothingIsDrawnAheadWhenTheBackendDrawsNoFrames) {
  // Replaces the fixture's backend by one that wants no frames, so the backend pointer must not be
  // used from here on. The enabled camera would otherwise give one pass, as in the test above.
  eng::RenderSystem::current().setBackend(nullptr);
  eng::GameObject::create("Screen").addComponent<eng::Camera>();
  EXPECT_EQ(eng::prepareDrawStates(eng::scenes().activeScene()), 0u);
}

}  // namespace
