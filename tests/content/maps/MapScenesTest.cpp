// The map scenes as the game loads them: every map headless with the objects its session needs, its
// detail scene beside it, ground that differs from map to map, and the test map flown from the
// loading scene on.

#include "content/maps/MapScenes.h"
#include "content/session/GameCanvas.h"
#include "content/session/OverviewCanvas.h"
#include "game/session/VXChatCanvas.h"
#include "game/session/VXUIGameCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/aircraft/AircraftLayers.h"
#include "content/maps/MapTerrain.h"
#include "content/maps/StartScene.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/FPSDisplay.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/VXBiruta.h"
#include "game/session/VXCameraManager.h"
#include "game/session/VXCameraOverview.h"
#include "game/session/VXFlagAnimation.h"
#include "game/session/VXGameManager.h"
#include "game/session/VXManouverCheck.h"
#include "game/session/VXMusicPlayer.h"
#include "game/session/VXTutorialSceneManager.h"
#include "game/session/VXUIOverviewCanvas.h"
#include "game/session/VXUISoundManager.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXPlayer.h"
#include "game/shell/VXSceneManagementListener.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Runs a real engine without a window, loads scenes by name, steps it in frames of 0.02 s and then
// looks up the live objects to check them. The fixture registers the content and clears the static
// state that scenes share, because the scene history decides how a map opens: with the menu in it
// the fly-by comes first, without it the flight starts at once. Tests therefore set history,
// settings or prefabs before they load a scene, and step frames before they look for its objects.
// The ground and bad-table tests need no scene and read the map tables directly.
class MapScenesTest : public ::testing::Test {
 protected:
  MapScenesTest() : engine(config()) {
    reset();
    content::registerAll(engine);
    content::registerMapScenes(engine);
    content::registerStartScene(engine);
    // With this key stored the start scene leads to the menu; the first-run test deletes it to be
    // sent to the tutorial.
    engine.settings().setInt("GAME_VIRGIN", 6969);
  }
  ~MapScenesTest() override { reset(); }
  // These statics outlive the engine of a single test, so they are cleared both before and after:
  // a scene history left behind would make the next test's map open with the fly-by.
  static void reset() {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    VXLoadingScene::nextSceneName.clear();
  }
  // Static because it runs while the engine member is still being initialized; it uses nothing of
  // the fixture.
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = eng::Paths::defaults().streamingAssetsDir;
    return c;
  }
  template <class F>
  bool runUntil(F done, int frames = 300) {
    // The condition is tested before each frame and once more for the result, so it may run twice
    // without a frame between and must bear that. The default of 300 frames is 6 s of game time,
    // after which the result is false.
    for (int i = 0; i < frames && !done(); ++i) engine.frame(0.02);
    return done();
  }
  static std::string active() { return eng::scenes().activeScene().name(); }

  eng::Engine engine;
};

// Joins the fixture to a scene name as parameter, so the same checks run once for each map in the
// list below.
class EveryMapTest : public MapScenesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryMapTest, LoadsWithEverythingTheSessionNeeds) {
  const std::string scene = GetParam();
  eng::log::Capture log;
  eng::scenes().loadScene(scene);
  engine.frame(0.02);
  // The first frame brings the scene in; its objects start in the second, where the driver places
  // the aircraft checked below.
  engine.frame(0.02);
  ASSERT_EQ(active(), scene);

  eng::GameObject* terrain = eng::GameObject::find("Terrain");
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->layer(), content::AircraftLayers::kGround);
  EXPECT_NE(terrain->getComponent<eng::TerrainCollider>(), nullptr);
  eng::GameObject* runway = eng::GameObject::find("Runway");
  ASSERT_NE(runway, nullptr);
  EXPECT_EQ(runway->layer(), content::AircraftLayers::kRoad);
  ASSERT_NE(eng::GameObject::find("Cenario"), nullptr);
  EXPECT_GT(eng::GameObject::find("Cenario")->transform().childCount(), 0);

  eng::Camera* main = eng::Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->gameObject().tag(), "MainCamera");
  VXCameraManager* cameras = eng::findObjectOfType<VXCameraManager>();
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(cameras->lstCamera.size(), 3u);
  ASSERT_TRUE(cameras->overviewCamera && cameras->finishCamera);
  // The cast is unchecked: it relies on the overview camera being a VXCameraOverview.
  EXPECT_FALSE(static_cast<VXCameraOverview*>(cameras->overviewCamera.get())->lstTargets.empty());
  EXPECT_EQ(eng::findObjectsOfType<VXSceneManagementListener>().size(), 1u) << "also with the detail scene";

  ASSERT_NE(eng::findObjectOfType<VXPlayer>(), nullptr);
  EXPECT_TRUE(eng::findObjectOfType<VXPlayer>()->eyePosition);
  ASSERT_NE(eng::findObjectOfType<VXBiruta>(), nullptr);
  EXPECT_TRUE(eng::findObjectOfType<VXBiruta>()->enabled()) << "the windsock is wired";
  EXPECT_GE(eng::findObjectOfType<VXBiruta>()->key2Index, 0);
  EXPECT_NE(eng::findObjectOfType<VXMusicPlayer>(), nullptr);
  EXPECT_TRUE(VXUISoundManager::Instance);
  EXPECT_NE(eng::findObjectOfType<FPSDisplay>(), nullptr);
  EXPECT_NE(eng::GameObject::find("MOBILE_RADIO_INPUT"), nullptr);
  // The HUD prefab is optional for a map: without it the load must go on and leave a warning that
  // names it.
  if (!engine.resources().hasPrefab(content::kGameCanvas)) {
    EXPECT_TRUE(log.contains(eng::log::Level::Warning, "GAME_CANVAS"));
  } else {
    EXPECT_NE(eng::findObjectOfType<VXUIGameCanvas>(), nullptr);
    EXPECT_NE(eng::findObjectOfType<VXChatCanvas>(), nullptr) << "the missions' chat lines need it";
  }

  VXGameManager* driver = eng::findObjectOfType<VXGameManager>();
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(driver->aeromodelo) << "the aircraft is spawned";
  EXPECT_EQ(driver->aeromodelo->gameObject().name(), "votec351");
  EXPECT_TRUE(driver->aeromodelo->enabled()) << "no menu in the history: the flight starts at once";
  // The scene's name must be spelled exactly like its enumerator for this to parse.
  EXPECT_EQ(driver->presentScene, eng::text::enumParse<VX_STATICS::SCENES>(scene).value());
  // As no intro runs, the first camera of the list is already the active one.
  EXPECT_EQ(cameras->activeCamera.get(), cameras->lstCamera[0].get());

  // The aircraft spawns at the origin facing +z: the runway must run that way through it.
  const eng::Vector3 along = runway->transform().forward();
  // Either direction along z will do. The tolerance allows a turn of about 0.8 degrees, whose
  // cosine is 0.9999.
  EXPECT_NEAR(std::abs(along.z), 1, 1e-4f) << "runway along z";
  // In the runway's own frame x runs across it and z along it. The halves below take its origin as
  // the middle: a runway 20 wide accepts x between -10 and 10.
  const eng::Vector3 onRunway = runway->transform().inverseTransformPoint(driver->aeromodelo->transform().position());
  std::optional<content::MapDescription> table = content::loadMapDescription(scene);
  ASSERT_TRUE(table);
  EXPECT_LT(std::abs(onRunway.x), 0.5f * table->runwayWidth);
  EXPECT_LT(std::abs(onRunway.z), 0.5f * table->runwayLength);
  // World x serves as the distance across the runway here only because the runway was just found
  // to lie along z.
  const eng::Vector3 pilot = eng::findObjectOfType<VXPlayer>()->transform().position();
  EXPECT_GT(std::abs(pilot.x), 0.5f * table->runwayWidth) << "the pilot stands beside the runway";
}

// A new map gets these checks only once its name is added here.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMapTest,
                         ::testing::Values("SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4", "SCENE_MAP_TEST"));

TEST_F(MapScenesTest, FromTheMenuTheFlyByRunsUntilSkipThenTheSticksShow) {
  // The menu before the map in the history is what brings the intro, so it must be set before the
  // load.
  VX_STATICS::lstScenes = {VX_STATICS::SCENES::MENU_SCENE, VX_STATICS::SCENES::SCENE_MAP_1};
  eng::scenes().loadScene("SCENE_MAP_1");
  for (int i = 0; i < 100; ++i) engine.frame(0.02);  // two seconds of the fly-by
  VXGameManager* driver = eng::findObjectOfType<VXGameManager>();
  VXCameraManager* cameras = eng::findObjectOfType<VXCameraManager>();
  ASSERT_TRUE(driver && cameras && driver->aeromodelo);
  ASSERT_FALSE(driver->overviewToHide.empty());
  // The first entry is taken to be the sticks' object, here and in the HUD test, so the order of
  // this list matters.
  eng::GameObject* sticks = driver->overviewToHide[0].get();
  ASSERT_NE(sticks, nullptr);
  EXPECT_EQ(sticks->name(), "MOBILE_RADIO_INPUT");
  EXPECT_FALSE(driver->aeromodelo->enabled());
  EXPECT_TRUE(driver->inIntro());
  for (const auto& hidden : driver->overviewToHide) EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  // The main camera hangs under the view in use, so its parent tells which one is showing: the
  // overview now, the first flight camera after the skip.
  EXPECT_TRUE(eng::Camera::main()->transform().isChildOf(cameras->overviewCamera->transform()));
  const eng::Vector3 field = eng::Camera::main()->transform().position();
  EXPECT_GT(field.y, 5) << "the fly-by looks down on the field";

  // The overlay shows the map's names, and its Skip button is what ends the intro.
  eng::GameObject* overlay = eng::GameObject::find(content::kOverviewCanvas);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->activeInHierarchy());
  auto* names = overlay->getComponent<VXUIOverviewCanvas>();
  ASSERT_TRUE(names && names->labelAirfield && names->labelCountry);
  EXPECT_EQ(names->labelAirfield->text(), "Meadow Field");
  EXPECT_EQ(names->labelCountry->text(), "- United States -");
  eng::Transform* skip = overlay->transform().find(content::kSkipButton);
  ASSERT_NE(skip, nullptr);
  // Invoking onClick tests what the button is wired to, not whether a pointer can reach it.
  skip->gameObject().getComponent<eng::Button>()->onClick.invoke();
  engine.frame(0.02);
  EXPECT_TRUE(driver->flightStarted);
  EXPECT_TRUE(driver->aeromodelo->enabled());
  for (const auto& hidden : driver->overviewToHide) EXPECT_TRUE(hidden->activeSelf()) << hidden->name();
  // The overlay is switched off rather than destroyed, which is why the pointer found earlier can
  // still be read.
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(eng::Camera::main()->transform().isChildOf(cameras->lstCamera[0]->transform()));
}

TEST_F(MapScenesTest, TheHudIsPlacedAndTheSticksDrawOnIt) {
  // A bare canvas under the HUD's prefab name is enough for the sticks to draw on, and keeps the
  // test apart from what the HUD contains. It is registered before the load because the map places
  // it while being built.
  engine.resources().addPrefab(content::kGameCanvas, [] {
    auto root = std::make_unique<eng::GameObject>(content::kGameCanvas);
    root->useTransform<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
    return root;
  });
  eng::log::Capture log;
  eng::scenes().loadScene("SCENE_MAP_2");
  engine.frame(0.02);
  eng::GameObject* hud = eng::GameObject::find(content::kGameCanvas);
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(log.contains(eng::log::Level::Warning, content::kGameCanvas));
  VXGameManager* driver = eng::findObjectOfType<VXGameManager>();
  ASSERT_TRUE(driver && !driver->overviewToHide.empty());
  // Passing true also finds sticks that are inactive at this moment.
  const auto sticks = driver->overviewToHide[0]->getComponentsInChildren<Joystick3DDisplay>(true);
  ASSERT_EQ(sticks.size(), 2u);
  for (Joystick3DDisplay* stick : sticks) EXPECT_EQ(stick->targetCanvas.get(), hud->getComponent<eng::Canvas>());
}

TEST_F(MapScenesTest, EachMapLoadsItsDetailSceneOnce) {
  for (const char* map : {"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4"}) {
    eng::scenes().loadScene(map);
    const std::string details = std::string(map) + "_DETAILS";
    // The detail scene may arrive some frames after its map, so up to 30 frames, 0.6 s, are
    // allowed for it.
    ASSERT_TRUE(runUntil([&] { return eng::scenes().sceneByName(details) != nullptr; }, 30)) << details;
    // One more frame before counting, so that a second copy arriving right behind the first is
    // counted as well.
    engine.frame(0.02);
    int copies = 0;
    for (int i = 0; i < eng::scenes().sceneCount(); ++i) copies += eng::scenes().sceneAt(i).name() == details;
    EXPECT_EQ(copies, 1) << details;
    EXPECT_NE(eng::GameObject::find("Trees"), nullptr) << details;
  }
}

TEST_F(MapScenesTest, GroundIsFlatAtTheFieldAndDiffersFromMapToMap) {
  struct Relief {
    std::string scene;
    float lowest, highest;
  };
  std::vector<Relief> reliefs;
  for (const char* map : {"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4"}) {
    std::optional<content::MapDescription> table = content::loadMapDescription(map);
    ASSERT_TRUE(table) << map;
    const content::MapTerrain terrain(*table);
    // Nine points around the origin, the farthest at (150, 150), about 212 units out: the flat
    // ground of each map must reach at least that far.
    for (float x : {-100.0f, 0.0f, 150.0f})
      for (float z : {-150.0f, 0.0f, 150.0f}) EXPECT_NEAR(terrain.height(x, z), 0, 1e-3f) << map;
    reliefs.push_back({map, terrain.lowest(), terrain.highest()});
  }
  // The indexes follow the order of the map names above: 1 is SCENE_MAP_2 and 3 is SCENE_MAP_4, so
  // reordering that list breaks these two checks.
  EXPECT_GT(reliefs[1].highest, reliefs[0].highest + 100) << "the valley's walls rise above the meadow";
  EXPECT_LT(reliefs[3].lowest, content::MapTerrain::kWaterLevel) << "the coast falls below the sea";
  // Starting j after i compares each pair once, six pairs for four maps.
  for (std::size_t i = 0; i < reliefs.size(); ++i)
    for (std::size_t j = i + 1; j < reliefs.size(); ++j)
      EXPECT_NE(reliefs[i].highest, reliefs[j].highest) << reliefs[i].scene << " " << reliefs[j].scene;
}

TEST_F(MapScenesTest, MapsHaveTheirOwnSkyAndGroundColours) {
  std::vector<eng::Color> skies, fields;
  for (const char* map : {"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4"}) {
    eng::scenes().loadScene(map);
    engine.frame(0.02);
    // The colour is copied now because the next map loaded replaces the current settings.
    skies.push_back(eng::RenderSettings::current().skyHorizonColor);
    eng::MeshFilter* ground = eng::GameObject::find("TerrainMesh")->getComponentInChildren<eng::MeshFilter>();
    // Must stop the test when there are no vertex colours, since front() of an empty vector is
    // undefined.
    ASSERT_FALSE(ground->sharedMesh()->colors().empty()) << map;
    fields.push_back(ground->sharedMesh()->colors().front());  // a far corner of the map
  }
  for (std::size_t i = 0; i < skies.size(); ++i)
    for (std::size_t j = i + 1; j < skies.size(); ++j) {
      EXPECT_FALSE(skies[i] == skies[j]) << i << " " << j;
      EXPECT_FALSE(fields[i] == fields[j]) << i << " " << j;
    }
}

// The ground near the camera is drawn from its full grid, the far ground from a coarser one.
TEST_F(MapScenesTest, TheGroundIsDrawnCoarserFarFromTheCamera) {
  eng::scenes().loadScene("SCENE_MAP_1");
  engine.frame(0.02);
  // A camera of the test's own, so that the view does not depend on where the map's cameras happen
  // to be.
  eng::Camera& camera = eng::GameObject::create("Probe").addComponent<eng::Camera>();
  // The far plane has to lie well beyond the 3000 units looked at below, or the distant ground
  // would be clipped away.
  camera.farClipPlane = 10000;
  camera.transform().setPosition({0, 40, 0});
  std::set<std::string> near, far;
  auto drawnGround = [&](std::set<std::string>& names) {
    // Building the passes yields the renderers chosen for each camera. The name of a ground
    // renderer tells its level of detail, so the set of names shows which levels this camera would
    // draw.
    for (const eng::RenderPass& pass : eng::RenderSystem::current().buildPasses())
      if (pass.camera == &camera)
        for (const eng::Renderer* r : pass.renderers)
          if (r->gameObject().name().rfind("Terrain", 0) == 0) names.insert(r->gameObject().name());
  };
  // From a height of 40 this looks about 8 degrees down, onto nearby ground; the second view is
  // almost level and takes in the horizon.
  camera.transform().lookAt({0, 0, 300});
  drawnGround(near);
  camera.transform().lookAt({0, 30, 3000});
  drawnGround(far);
  // Only the presence of a level is checked, as one view can hold near and far ground together.
  EXPECT_TRUE(near.count("TerrainChunk")) << "the ground under the camera at its full grid";
  EXPECT_TRUE(far.count("TerrainCoarse2")) << "the ground at the horizon at its coarsest";
  for (eng::LODGroup* lod : eng::GameObject::find("TerrainMesh")->getComponentsInChildren<eng::LODGroup>())
    EXPECT_EQ(lod->lodCount(), 3);
}

TEST_F(MapScenesTest, BadTableIsRefusedWithTheReason) {
  std::string why;
  EXPECT_FALSE(content::MapDescription::fromJson("{\"scene\": \"X\"}", &why));
  EXPECT_FALSE(why.empty());
  // A sound table must still load, so the refusals around it cannot come from a reader that
  // rejects everything.
  std::optional<content::MapDescription> good = content::loadMapDescription("SCENE_MAP_1");
  ASSERT_TRUE(good);
  // More than one field is wrong here, among them a size of 10, under the minimum of 100, and an
  // unknown shape. Only the refusal is checked, not which field is reported.
  EXPECT_FALSE(content::MapDescription::fromJson(
      R"({"scene":"X","aircraft":"a","mission":"m","terrain":{"size":10,"resolution":9,"shape":"spiky",
          "amplitude":1,"noiseScale":1,"octaves":1,"flatRadius":1,"blend":1}})",
      &why));
}

TEST_F(MapScenesTest, StartSceneRoutesAFirstRunToTheTutorialMap) {
  // Removes the key the fixture stored, which makes this a first run.
  engine.settings().deleteKey("GAME_VIRGIN");
  eng::scenes().loadScene("StartScene");
  ASSERT_TRUE(runUntil([&] { return active() == "SCENE_MAP_1"; }));
  EXPECT_TRUE(VX_STATICS::IS_TUTORIAL);
  // The map has only just become active; its driver needs this frame to start and choose the
  // mission.
  engine.frame(0.02);
  VXGameManager* driver = eng::findObjectOfType<VXGameManager>();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->missionToLoad, VX_STATICS::MISSION::VXMission_Tutorial);
}

TEST_F(MapScenesTest, LaterRunGoesFromTheStartSceneToTheMenu) {
  // The key is left as the fixture stored it, so this counts as a later run.
  eng::scenes().loadScene("StartScene");
  ASSERT_TRUE(runUntil([&] { return active() == "MENU_SCENE"; }));
  EXPECT_FALSE(VX_STATICS::IS_TUTORIAL);
}

TEST_F(MapScenesTest, TestMapFliesFromTheLoadingSceneOnTheOnScreenSticks) {
  // Goes by way of the loading scene, unlike the direct loads in the other tests.
  VXTools::LoadScene("SCENE_MAP_TEST");
  std::set<std::string> shown;  // the loading scene's percentages on the way
  // The condition also samples the bar before each frame. The set keeps distinct texts only, so a
  // load done in one step would show 0% and 100% at most and miss the three asked for below.
  ASSERT_TRUE(runUntil([&] {
    if (VXLoadingScene* loading = eng::findObjectOfType<VXLoadingScene>(); loading && loading->percentage)
      shown.insert(loading->percentage->text());
    return active() == "SCENE_MAP_TEST";
  }));
  EXPECT_GE(shown.size(), 3u) << "the map loads in steps, so the bar moves between 0% and 100%";
  engine.frame(0.02);
  VXGameManager* driver = eng::findObjectOfType<VXGameManager>();
  ASSERT_TRUE(driver && driver->aeromodelo);
  VXAeromodelo& plane = *driver->aeromodelo;
  EXPECT_NE(plane.getComponentInChildren<VXManouverCheck>(true), nullptr) << "the maneuver checker is attached";
  const eng::Vector3 start = plane.transform().position();
  VX_STATICS::JOYSTICK_MODE_SELECTED = VX_STATICS::JOYSTICK_MODE::MODE_2;
  for (int i = 0; i < 250; ++i) {  // 5 s: full throttle on the left stick in mode 2
    // Both sticks are written again before each frame, so the throttle stays full whatever a frame
    // does to these values.
    VX_STATICS::INPUT_MOBILE_LEFT = {0, 1};
    VX_STATICS::INPUT_MOBILE_RIGHT = {0, 0};
    engine.frame(0.02);
  }
  // Comes before any further use of plane, a plain reference that would dangle had the aircraft
  // been destroyed; the driver's handle can be tested for that.
  ASSERT_TRUE(driver->aeromodelo) << "still in one piece";
  EXPECT_TRUE(plane.isAlive);
  const eng::Vector3 travelled = plane.transform().position() - start;
  // Height is left out, so only ground covered counts: a move of (0, 5, 25) gives 25, while a
  // climb or fall on the spot gives 0.
  EXPECT_GT(std::sqrt(travelled.x * travelled.x + travelled.z * travelled.z), 20) << "rolled down the runway";
  EXPECT_GT(plane.transform().position().y, -0.5f) << "on the runway, not through it";
}

}  // namespace
