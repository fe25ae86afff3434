// While a map loads, what its session's start will bring into the first frame is made ready: the
// aircraft the driver will choose is generated once, ahead, and placing it uses those very assets;
// the two sticks' draws are readied into textures of the kind their own will be.

#include "content/maps/FlightPreparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/aircraft/AircraftAssets.h"
#include "content/aircraft/AircraftContent.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/core/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/backends/null/NullRenderBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/VXGameManager.h"
#include "tests/content/maps/ContentFixture.h"

namespace {

using SCENES = VX_STATICS::SCENES;

// Records the passes it is asked to ready.
class PreparingBackend : public eng::NullRenderBackend {
 public:
  struct Pass {
    const eng::Camera* camera = nullptr;
    int samples = 1;
    int depthBits = 0;
    std::size_t renderers = 0;
  };
  PreparingBackend() { setRecording(true); }
  using eng::NullRenderBackend::prepare;
  void prepare(const eng::RenderPass& pass) override {
    passes.push_back({pass.camera, pass.samples, pass.target ? pass.target->depthBits() : 0, pass.renderers.size()});
  }
  void prepare(const eng::Material& material) override { materials.insert(&material); }
  std::vector<Pass> passes;
  std::set<const eng::Material*> materials;
};

class FlightPreparationTest : public balsa::test::ContentFixture<> {
 protected:
  static constexpr const char* kChosen = "avistar";  // not the map's own aircraft

  FlightPreparationTest() {
    content::registerAll(engine);
    // The chosen aircraft's assets, counted as they are built.
    const std::vector<content::AircraftRecord> table =
        content::loadAircraftTable(eng::Paths::defaults().streamingAssetsDir / content::kAircraftTableFile);
    const content::AircraftRecord* chosen = content::findAircraftRecord(table, kChosen);
    EXPECT_NE(chosen, nullptr);
    if (chosen)
      engine.resources().add<content::AircraftAssets>(std::string(content::kAircraftAssetsPrefix) + kChosen,
                                                      [this, record = *chosen] {
                                                        ++built;
                                                        return content::AircraftAssets::build(record);
                                                      });
    auto owned = std::make_unique<PreparingBackend>();
    backend = owned.get();
    eng::RenderSystem::current().setBackend(std::move(owned));
    engine.settings().setInt("GAME_VIRGIN", 6969);
  }
  const PreparingBackend::Pass* readied(const eng::Camera* camera) const {
    auto it = std::find_if(backend->passes.begin(), backend->passes.end(),
                           [&](const PreparingBackend::Pass& p) { return p.camera == camera; });
    return it == backend->passes.end() ? nullptr : &*it;
  }
  int built = 0;
  PreparingBackend* backend = nullptr;
};

TEST_F(FlightPreparationTest, TheChosenAircraftAndTheSticksAreReadyBeforeTheFirstFrame) {
  // Through the menu with a stored choice; a retry, so the flight (sticks and all) starts in the
  // first frame.
  VX_STATICS::lstScenes = {SCENES::MENU_SCENE, SCENES::SCENE_MAP_1, SCENES::SCENE_MAP_1};
  engine.settings().setString("SELECTED_LAST_FAMILY", "PACKTRAINER");
  engine.settings().setString("SELECTED_LAST_AIRCRAFT-PACKTRAINER", kChosen);
  eng::scenes().loadScene("SCENE_MAP_1");
  engine.frame(0.02);  // built and live; its first frame is the next one
  ASSERT_EQ(eng::scenes().activeScene().name(), "SCENE_MAP_1");
  EXPECT_EQ(eng::findObjectOfType<VXAeromodelo>(true), nullptr) << "nothing is placed ahead of the start";
  EXPECT_EQ(built, 1) << "the chosen aircraft is generated while the map loads";
  const auto sticks = eng::findObjectsOfType<Joystick3DDisplay>(true);
  ASSERT_EQ(sticks.size(), 2u);
  for (const Joystick3DDisplay* stick : sticks) {
    ASSERT_TRUE(stick->renderCam);
    EXPECT_FALSE(stick->renderCam->isActiveAndEnabled()) << "off until the flight starts";
  }

  engine.frame(0.02);
  VXGameManager* driver = eng::findObjectOfType<VXGameManager>();
  ASSERT_TRUE(driver && driver->aeromodelo);
  EXPECT_EQ(driver->aeromodelo->gameObject().name(), kChosen);
  EXPECT_EQ(built, 1) << "placing it uses what was generated";
  // The sticks' own textures are of the kind their draws were readied for.
  for (const Joystick3DDisplay* stick : sticks) {
    ASSERT_TRUE(stick->_rt) << "the stick is on with the flight";
    const PreparingBackend::Pass* pass = readied(stick->renderCam.get());
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->samples, stick->_rt->antiAliasing());
    EXPECT_EQ(pass->depthBits, stick->_rt->depthBits());
    EXPECT_GT(pass->renderers, 0u) << "the gimbal's parts";
  }
  // The programs of the aircraft's materials were built during the load; its parts draw with them.
  std::size_t drawnWithReadied = 0;
  for (const eng::Renderer* r : driver->aeromodelo->gameObject().getComponentsInChildren<eng::Renderer>(true))
    for (const std::shared_ptr<eng::Material>& m : r->sharedMaterials()) drawnWithReadied += backend->materials.contains(m.get());
  EXPECT_GT(drawnWithReadied, 5u);
  const auto assets = eng::resources().load<content::AircraftAssets>(std::string(content::kAircraftAssetsPrefix) + kChosen);
  ASSERT_TRUE(assets);
  for (const auto& [slot, material] : assets->materials)
    EXPECT_TRUE(backend->materials.contains(material.get())) << material->name();
}

}  // namespace
