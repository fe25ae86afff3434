// While a map loads, what its session's start will bring into the first frame is made ready: the
// aircraft the driver will choose (its textures and meshes handed over, the very assets the placed
// aircraft then uses), and the draw states of that aircraft, its shadow and the two sticks, whose
// cameras draw into textures of the kind they will have.

#include "content/maps/FlightPreparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/backends/null/NullRenderBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/VXGameManager.h"
#include "tests/content/maps/ContentFixture.h"

namespace {

using SCENES = VX_STATICS::SCENES;

// Records what it is asked to make ready, while the objects it is shown still exist.
class PreparingBackend : public eng::NullRenderBackend {
 public:
  struct Pass {
    const eng::Camera* camera = nullptr;
    int samples = 1;
    int depthBits = 0;
    std::set<std::string> materials;
  };
  PreparingBackend() { setRecording(true); }
  using eng::NullRenderBackend::prepare;
  void prepare(const eng::Texture& texture) override { textures.push_back(&texture); }
  void prepare(const eng::RenderPass& pass) override {
    Pass p{pass.camera, pass.samples, pass.target ? pass.target->depthBits() : 0, {}};
    for (const eng::Renderer* r : pass.renderers)
      for (const auto& m : r->sharedMaterials())
        if (m) p.materials.insert(m->name());
    passes.push_back(std::move(p));
  }
  std::vector<const eng::Texture*> textures;
  std::vector<Pass> passes;
};

class FlightPreparationTest : public balsa::test::ContentFixture<> {
 protected:
  FlightPreparationTest() {
    content::registerAll(engine);
    auto owned = std::make_unique<PreparingBackend>();
    backend = owned.get();
    eng::RenderSystem::current().setBackend(std::move(owned));
    engine.settings().setInt("GAME_VIRGIN", 6969);
  }
  bool prepared(const std::string& textureName) const {
    return std::any_of(backend->textures.begin(), backend->textures.end(),
                       [&](const eng::Texture* t) { return t->name() == textureName; });
  }
  PreparingBackend* backend = nullptr;
};

TEST_F(FlightPreparationTest, TheChosenAircraftAndTheSticksAreReadyBeforeTheFirstFrame) {
  // Through the menu, with a stored choice that is not the map's own aircraft; a retry, so the flight
  // (sticks and all) starts in the first frame.
  VX_STATICS::lstScenes = {SCENES::MENU_SCENE, SCENES::SCENE_MAP_1, SCENES::SCENE_MAP_1};
  engine.settings().setString("SELECTED_LAST_FAMILY", "PACKAEROBATIC");
  engine.settings().setString("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC", "avistar");
  eng::scenes().loadScene("SCENE_MAP_1");
  engine.frame(0.02);  // built and live; its first frame is the next one
  ASSERT_EQ(eng::scenes().activeScene().name(), "SCENE_MAP_1");
  ASSERT_EQ(eng::findObjectOfType<VXAeromodelo>(true), nullptr) << "nothing is placed ahead of the start";

  EXPECT_TRUE(prepared("avistar_paint"));
  EXPECT_TRUE(prepared("avistar_shadow"));
  const eng::Camera* main = eng::Camera::main();
  ASSERT_NE(main, nullptr);
  auto passOf = [&](const eng::Camera* camera) {
    auto it = std::find_if(backend->passes.begin(), backend->passes.end(),
                           [&](const PreparingBackend::Pass& p) { return p.camera == camera; });
    return it == backend->passes.end() ? nullptr : &*it;
  };
  ASSERT_NE(passOf(main), nullptr);
  EXPECT_TRUE(passOf(main)->materials.contains("avistar_Paint"));
  EXPECT_TRUE(passOf(main)->materials.contains("avistar_Glass"));
  EXPECT_TRUE(passOf(main)->materials.contains("ShadowQuad (Instance)")) << "as the shadow textures its own";
  const auto sticks = eng::findObjectsOfType<Joystick3DDisplay>(true);
  ASSERT_EQ(sticks.size(), 2u);
  for (const Joystick3DDisplay* stick : sticks) {
    ASSERT_TRUE(stick->renderCam);
    EXPECT_FALSE(stick->renderCam->isActiveAndEnabled()) << "off until the flight starts";
    EXPECT_NE(passOf(stick->renderCam.get()), nullptr);
  }

  engine.frame(0.02);
  VXGameManager* driver = eng::findObjectOfType<VXGameManager>();
  ASSERT_TRUE(driver && driver->aeromodelo);
  ASSERT_EQ(driver->aeromodelo->gameObject().name(), "avistar");
  // The placed aircraft paints with the texture that was handed over, not a second one.
  std::set<const eng::Texture*> drawn;
  for (const eng::Renderer* r : driver->aeromodelo->getComponentsInChildren<eng::Renderer>())
    for (const auto& m : r->sharedMaterials())
      if (m && m->mainTexture()) drawn.insert(m->mainTexture().get());
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const eng::Texture* t) {
    return std::find(backend->textures.begin(), backend->textures.end(), t) != backend->textures.end();
  }));
  // The sticks' own textures are of the kind their draws were readied for.
  for (const Joystick3DDisplay* stick : sticks) {
    ASSERT_TRUE(stick->_rt) << "the stick is on with the flight";
    const PreparingBackend::Pass* readied = passOf(stick->renderCam.get());
    ASSERT_NE(readied, nullptr);
    EXPECT_EQ(readied->samples, stick->_rt->antiAliasing());
    EXPECT_EQ(readied->depthBits, stick->_rt->depthBits());
    EXPECT_FALSE(readied->materials.empty());
  }
}

}  // namespace
