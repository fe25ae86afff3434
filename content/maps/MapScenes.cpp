#include "content/maps/MapScenes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/StreamingAsset.h"
#include "content/aircraft/AircraftLayers.h"
#include "content/maps/FadeCanvas.h"
#include "content/maps/FlightPreparation.h"
#include "content/maps/MapProps.h"
#include "content/maps/MapSounds.h"
#include "content/maps/MapTerrain.h"
#include "content/maps/MeshChunks.h"
#include "content/maps/TerrainLevels.h"
#include "content/session/CameraPicture.h"
#include "content/session/ChatCanvas.h"
#include "content/session/GameCanvas.h"
#include "content/session/OverviewCanvas.h"
#include "content/session/TransmitterSticks.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawPreparation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/session/DynaGrassSimple.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/FPSCounter.h"
#include "game/session/FPSDisplay.h"
#include "game/session/VXCameraClear.h"
#include "game/session/VXCameraFinishMission.h"
#include "game/session/VXCameraFollow.h"
#include "game/session/VXCameraLookAt.h"
#include "game/session/VXCameraManager.h"
#include "game/session/VXCameraOverview.h"
#include "game/session/VXCameraOverviewTarget.h"
#include "game/session/VXGameManager.h"
#include "game/session/VXHudCamera.h"
#include "game/session/VXMusicPlayer.h"
#include "game/session/VXUISoundManager.h"
#include "game/shell/VXCenarioInfo.h"
#include "game/shell/VXLoadSceneAsync.h"
#include "game/shell/VXSceneManagementListener.h"
#include "game/shell/VX_STATICS.h"

namespace content {
namespace {

using SCENES = VX_STATICS::SCENES;

constexpr float kRunwayThickness = 0.2f;
constexpr float kRunwayTop = 0.03f;  // just above the field, so the runway is what the wheels find
constexpr float kCameraFarPlane = 8000;
// The frame-rate readout stands at the bottom between the left stick and the aircraft buttons.
constexpr float kFrameRateReadoutX = 500;  // reference pixels
// The pilot's HUD camera: a narrow view of the aircraft from the pilot's eye.
constexpr float kHudCameraFieldOfView = 25;
constexpr float kHudCameraDepth = -50;  // before the main camera
constexpr float kHudCameraLodBias = 1.0f / 6;
// The cameras leave out what would cover less than a pixel (a wheel of a far aircraft, a far prop).
constexpr float kSmallestDrawnPixels = 1;
// The drawn ground in kTerrainChunks × kTerrainChunks chunks: about 500 units square on the large
// maps, so the cameras leave out the ground behind and beside them.
constexpr int kTerrainChunks = 8;
// A chunk is drawn from its full grid while it stands at least this high on screen (a fraction of
// the screen's height), from every second vertex down to the next height, then from every fourth.
// At the main camera's field of view a 500-unit chunk keeps its full grid within about 870 units.
constexpr float kTerrainLevelHeights[] = {0.5f, 0.25f};
// A chunk whose coarser level strays from its full grid by no more than this on screen (a fraction
// of the screen's height: about two pixels at 480) takes that level sooner, at up to twice the
// height above: flat and gently rolling ground looks the same from fewer triangles.
constexpr float kTerrainTolerableError = 0.004f;
constexpr float kTerrainSoonest = 2;

// Both registration loops run over this list. The enum's name serves as scene name and as table
// file name, so a new entry needs a table of that name.
const SCENES kMaps[] = {SCENES::SCENE_MAP_1, SCENES::SCENE_MAP_2, SCENES::SCENE_MAP_3, SCENES::SCENE_MAP_4,
                        SCENES::SCENE_MAP_TEST};

// A density of 0 turns fog off altogether; the other fog values are still written, so nothing is
// left over from the settings before.
void setSky(const MapDescription& map) {
  eng::RenderSettings& sky = eng::RenderSettings::current();
  sky.skyTopColor = map.skyTop;
  sky.skyHorizonColor = map.skyHorizon;
  sky.skyGroundColor = map.skyGround;
  sky.ambientLight = map.ambient;
  sky.fog = map.fog > 0;
  sky.fogMode = eng::FogMode::Exponential;
  sky.fogDensity = map.fog;
  sky.fogColor = map.fogColour;
}

// The height on screen below which a chunk of side `size` leaves its level `i` for the next.
float terrainTransition(const TerrainChunkLevels& piece, std::size_t i, float size) {
  const float base = kTerrainLevelHeights[std::min(i, std::size(kTerrainLevelHeights) - 1)];
  const float error = i + 1 < piece.errors.size() ? piece.errors[i + 1] : 0.0f;
  return levelTransitionHeight(base, error, size, kTerrainTolerableError, kTerrainSoonest);
}

void addTerrain(eng::Scene& scene, const MapTerrain& terrain, float size) {
  eng::GameObject& ground = scene.createRoot("Terrain");
  ground.setLayer(AircraftLayers::kGround);
  ground.transform().setPosition({terrain.originXZ(), terrain.lowest(), terrain.originXZ()});
  ground.addComponent<eng::TerrainCollider>().setTerrainData(terrain.heightfield());
  eng::GameObject& drawn = ground.addChild("TerrainMesh");
  drawn.setLayer(AircraftLayers::kGround);
  drawn.transform().setLocalPosition({0.5f * size, 0, 0.5f * size});
  const std::shared_ptr<eng::Material> material = flatMaterial(eng::Color::white());
  auto addLevel = [&](eng::GameObject& go, std::shared_ptr<eng::Mesh> mesh) -> eng::Renderer& {
    go.setLayer(AircraftLayers::kGround);
    go.addComponent<eng::MeshFilter>().setMesh(std::move(mesh));
    eng::MeshRenderer& r = go.addComponent<eng::MeshRenderer>();
    r.setSharedMaterial(material);
    return r;
  };
  const std::shared_ptr<eng::Mesh> whole = terrain.mesh();
  std::vector<TerrainChunkLevels> pieces = terrainChunkLevels(*whole, kTerrainChunks, {1, 2, 4});
  if (pieces.empty()) {  // a grid that does not cut evenly: plain chunks, one level
    for (std::shared_ptr<eng::Mesh>& piece : splitIntoChunks(*whole, kTerrainChunks))
      addLevel(drawn.addChild("TerrainChunk"), std::move(piece));
    return;
  }
  const float chunkSize = size / static_cast<float>(kTerrainChunks);
  for (TerrainChunkLevels& piece : pieces) {
    eng::GameObject& chunk = drawn.addChild("TerrainChunk");
    std::vector<eng::LOD> lods;
    for (std::size_t i = 0; i < piece.levels.size(); ++i) {
      eng::GameObject& level = i == 0 ? chunk : chunk.addChild("TerrainCoarse" + std::to_string(i));
      const bool last = i + 1 == piece.levels.size();
      const float height = last ? 0 : terrainTransition(piece, i, chunkSize);
      lods.push_back(eng::LOD{height, {eng::Ref<eng::Renderer>(addLevel(level, piece.levels[i]))}});
    }
    if (lods.size() < 2) continue;
    eng::LODGroup& lod = chunk.addComponent<eng::LODGroup>();
    lod.setLODs(std::move(lods));
    lod.recalculateBounds();
    lod.size = chunkSize;
  }
}

void addSea(eng::Scene& scene, const MapDescription& map) {
  if (map.terrain.shape != MapTerrainShape::Form::Coast) return;
  eng::GameObject& sea = scene.createRoot("Sea");
  sea.transform().setPosition({0, MapTerrain::kWaterLevel, 0});
  sea.addComponent<eng::MeshFilter>().setMesh(eng::Primitives::plane(map.terrain.size * 1.5f, 8));
  sea.addComponent<eng::MeshRenderer>().setSharedMaterial(flatMaterial(map.colours.sea));
}

void addRunway(eng::Scene& scene, const MapDescription& map) {
  eng::GameObject& runway = scene.createRoot("Runway");
  runway.setLayer(AircraftLayers::kRoad);
  runway.transform().setPosition({0, kRunwayTop - 0.5f * kRunwayThickness, 0});
  runway.transform().setRotation(eng::Quaternion::euler(0, map.runwayHeading, 0));
  // The root keeps a scale of 1 and the size goes into the collider and the surface child. Scaling
  // the root instead would stretch the centre line's dashes too.
  runway.addComponent<eng::BoxCollider>().setSize({map.runwayWidth, kRunwayThickness, map.runwayLength});
  eng::GameObject& surface = addMesh(runway, "Surface", eng::Primitives::cube(1), map.runwayColour, {},
                                     {map.runwayWidth, kRunwayThickness, map.runwayLength});
  surface.setLayer(AircraftLayers::kRoad);
  // The centre line: dashes of 12 with gaps of 12.
  const eng::Color paint{0.95f, 0.95f, 0.92f, 1};
  // A runway of 300 gets dashes centred at -132, -108 and so on up to 108, eleven in all. The
  // first begins 12 in from the runway's end. At a length of 36 or less there are none.
  for (float z = -0.5f * map.runwayLength + 18; z < 0.5f * map.runwayLength - 18; z += 24)
    addMesh(runway, "CentreLine", eng::Primitives::cube(1), paint, {0, 0.5f * kRunwayThickness + 0.01f, z},
            {0.6f, 0.02f, 12});
}

void addScenery(eng::Scene& scene, const MapDescription& map, const MapTerrain& terrain) {
  eng::GameObject& cenario = scene.createRoot("Cenario");
  VXCenarioInfo& names = cenario.addComponent<VXCenarioInfo>();
  names.airfieldName = map.title;
  names.countryName = map.country;
  for (const MapBuilding& b : map.buildings) addBuilding(cenario, b, terrain.height(b.position.x, b.position.y));
  const eng::Color flagColours[] = {{0.85f, 0.15f, 0.15f, 1}, {0.15f, 0.35f, 0.80f, 1}, {0.95f, 0.80f, 0.15f, 1}};
  int i = 0;
  for (const eng::Vector2& f : map.flags)
    addFlag(cenario, {f.x, terrain.height(f.x, f.y), f.y}, flagColours[i++ % 3]);
}

void addLight(eng::Scene& scene, const MapDescription& map) {
  eng::GameObject& go = scene.createRoot("Directional Light");
  go.transform().setRotation(eng::Quaternion::euler(map.sunPitch, map.sunYaw, 0));
  eng::Light& sun = go.addComponent<eng::Light>();
  sun.type = eng::LightType::Directional;
  sun.color = map.sunColour;
  sun.intensity = map.sunIntensity;
  // The settings keep a bare pointer to a light that belongs to the scene.
  eng::RenderSettings::current().sun = &sun;
}

// Makes a child of the rig that carries one camera mode and starts it switched off.
template <class T>
T& cameraMode(eng::GameObject& rig, const char* name) {
  eng::GameObject& go = rig.addChild(name);
  T& mode = go.addComponent<T>();
  go.setActive(false);
  return mode;
}

void addCameras(eng::Scene& scene, const MapDescription& map) {
  eng::GameObject& cameraObject = scene.createRoot("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({-60, 12, -90});
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  camera.farClipPlane = kCameraFarPlane;
  camera.minimumPixelSize = kSmallestDrawnPixels;
  cameraObject.addComponent<eng::AudioListener>();

  eng::GameObject& targets = scene.createRoot("OverviewTargets");
  eng::GameObject& rig = scene.createRoot("CameraManager");
  VXCameraManager& manager = rig.addComponent<VXCameraManager>();
  VXCameraOverview& overview = cameraMode<VXCameraOverview>(rig, "Overview");
  for (std::size_t i = 0; i < map.overview.size(); ++i) {
    eng::GameObject& point = targets.addChild("Target" + std::to_string(i));
    point.transform().setPosition(map.overview[i]);
    VXCameraOverviewTarget& target = point.addComponent<VXCameraOverviewTarget>();
    target.index = static_cast<int>(i);
    overview.lstTargets.emplace_back(&target);
  }
  manager.overviewCamera = &overview;
  manager.lstCamera = {&cameraMode<VXCameraFollow>(rig, "Chase Camera"), &cameraMode<VXCameraLookAt>(rig, "Pilot View"),
                       &cameraMode<VXCameraClear>(rig, "Nose Camera")};
  manager.finishCamera = &cameraMode<VXCameraFinishMission>(rig, "Finish Camera");
}

void addEnvironment(eng::Scene& scene, const MapDescription& map, const MapTerrain& terrain) {
  eng::GameObject& environment = scene.createRoot("Environment");
  addWindsock(environment, {map.windsock.x, terrain.height(map.windsock.x, map.windsock.y), map.windsock.y});

  eng::GameObject& music = environment.addChild("Music");
  eng::AudioSource& source = music.addComponent<eng::AudioSource>();
  source.setSpatialBlend(0);
  source.setPlayOnAwake(false);
  VXMusicPlayer& player = music.addComponent<VXMusicPlayer>();
  player.audioSource = &source;
  player.clips = map.music;

  addUISounds(environment.addChild("VXUISoundManager"));
}

void addFrameRateReadout(eng::Scene& scene) {
  eng::GameObject& root = scene.createRoot("FPSCanvas");
  root.useTransform<eng::RectTransform>();
  root.addComponent<eng::Canvas>().setSortingOrder(kFadeCanvasSortingOrder - 1);
  eng::CanvasScaler& scaler = root.addComponent<eng::CanvasScaler>();
  scaler.setReferenceResolution({1920, 1080});
  scaler.setScreenMatchMode(eng::CanvasScaler::ScreenMatchMode::Expand);
  eng::GameObject& label = root.addChild("FPS");
  eng::RectTransform& rt = label.useTransform<eng::RectTransform>();
  rt.setAnchors({0, 0}, {0, 0});
  rt.setPivot({0, 0});
  rt.setSizeDelta({120, 34});
  rt.setAnchoredPosition({kFrameRateReadoutX, 8});
  eng::Text& text = label.addComponent<eng::Text>();
  text.setFontSize(24);
  text.setColor({1, 1, 1, 0.7f});
  text.setRaycastTarget(false);
  label.addComponent<FPSCounter>();
  FPSDisplay& display = label.addComponent<FPSDisplay>();
  display.fpsLabel = &text;
}

// A prefab another part of the game builds; the map goes on without it.
eng::GameObject* addPrefab(eng::Scene& scene, const char* name) {
  // The result is null both when the name isn't registered and when the build yields nothing, so
  // callers have to test it. Otherwise the scene takes ownership and the returned pointer only
  // refers to the object.
  if (!eng::resources().hasPrefab(name)) {
    eng::log::warning(std::string("[MapScenes] no prefab \"") + name + "\"; the map goes on without it");
    return nullptr;
  }
  std::unique_ptr<eng::GameObject> copy = eng::resources().loadPrefab(name)->build();
  return copy ? &scene.addRoot(std::move(copy)) : nullptr;
}

// The HUD's picture of what the pilot sees: a camera of the map at the pilot's eye, on only while the
// picture shows.
void addHudCamera(eng::Scene& scene, eng::GameObject* hud) {
  eng::Transform* view = hud ? hud->transform().find(std::string(kPainelCameraHUD) + "/" + kHudCameraView) : nullptr;
  CameraPicture* picture = view ? view->gameObject().getComponent<CameraPicture>() : nullptr;
  if (!picture) return;
  eng::GameObject& go = scene.createRoot("HudCamera");
  eng::Camera& camera = go.addComponent<eng::Camera>();
  camera.fieldOfView = kHudCameraFieldOfView;
  camera.farClipPlane = kCameraFarPlane;
  camera.depth = kHudCameraDepth;
  camera.cullingMask = ~(1u << kJoystickLayer);
  // The small picture moves smoothly enough at half the frame rate, for half its drawing.
  camera.drawEveryFrames = 2;
  // The picture is about an eighth of the screen's height: what stands half its height in it is no
  // larger on screen than a sixteenth of the main view, so it takes coarser levels of detail sooner.
  camera.lodBias = kHudCameraLodBias;
  camera.minimumPixelSize = kSmallestDrawnPixels;
  camera.setEnabled(false);
  go.addComponent<VXHudCamera>();
  picture->camera = camera;
}

// The sticks draw their pictures on the HUD's canvas, not on whichever canvas comes first.
void putSticksOnTheHud(eng::GameObject* sticks, eng::GameObject* hud) {
  // Inactive objects are searched as well, so a HUD or stick that starts hidden is still
  // connected. If either prefab is absent, the sticks keep the canvas setting they had.
  eng::Canvas* canvas = hud ? hud->getComponentInChildren<eng::Canvas>(true) : nullptr;
  if (!sticks || !canvas) return;
  for (Joystick3DDisplay* stick : sticks->getComponentsInChildren<Joystick3DDisplay>(true)) stick->targetCanvas = canvas;
}

// The objects that the fly-by intro hides (the sticks and the HUD's flight controls and readouts) and
// shows (its overlay, whose Skip button ends the intro). The HUD's pause button stays.
void wireIntro(VXGameManager& driver, eng::GameObject* sticks, eng::GameObject* hud, eng::GameObject* overview) {
  // A desktop build flies without the on-screen sticks: the HUD switches them off for good, and the
  // end of the intro must not bring them back.
  if (sticks && VX_STATICS::getDevice() != VX_STATICS::DEVICE::DESKTOP) driver.overviewToHide.emplace_back(sticks);
  if (hud)
    for (const char* name : {kPainelCameraHUD, kPainelMinimapa, kControlPanel, kDesktopRadioInput})
      if (eng::Transform* part = hud->transform().find(name)) driver.overviewToHide.emplace_back(&part->gameObject());
  if (!overview) return;
  driver.overviewToShow.emplace_back(overview);
  if (eng::Transform* skip = overview->transform().find(kSkipButton))
    if (eng::Button* button = skip->gameObject().getComponent<eng::Button>())
      button->onClick.add([ref = eng::Ref<VXGameManager>(driver)] {
        if (VXGameManager* d = ref.get()) d->onSkipPressed();
      });
}

void addDriver(eng::Scene& scene, const MapDescription& map, eng::GameObject* sticks, eng::GameObject* hud,
               eng::GameObject* overview) {
  eng::GameObject& go = scene.createRoot("VXGameManager");
  VXGameManager& driver = go.addComponent<VXGameManager>();
  driver.planeToLoad = map.aircraft;
  if (auto mission = eng::text::enumParse<VX_STATICS::MISSION>(map.mission)) driver.missionToLoad = *mission;
  wireIntro(driver, sticks, hud, overview);
  if (!map.details.empty()) {
    if (auto details = eng::text::enumParse<SCENES>(map.details)) {
      VXLoadSceneAsync& loader = go.addComponent<VXLoadSceneAsync>();
      loader.sceneToLoad = *details;
      driver.sceneLoaderAsync = &loader;
    }
  }
}

// What the build steps of one load of a map share; the first step fills it afresh.
struct MapBuild {
  std::optional<MapDescription> map;
  std::optional<MapTerrain> terrain;
};

// A map is built in six steps, so that its asynchronous load reports progress between them (and no
// frame of the loading screen takes long).
eng::SceneDefinition mapDefinition(const std::string& name) {
  auto build = std::make_shared<MapBuild>();
  eng::SceneDefinition def;
  def.name = name;
  def.steps.push_back([build, name](eng::Scene& scene) {
    scene.createRoot("VXSceneManagementListener").addComponent<VXSceneManagementListener>();
    build->terrain.reset();
    build->map = loadMapDescription(name);
    if (!build->map) return;  // without its table the scene can still be left again
    build->terrain.emplace(*build->map);
    setSky(*build->map);
    addTerrain(scene, *build->terrain, build->map->terrain.size);
    addSea(scene, *build->map);
  });
  def.steps.push_back([build](eng::Scene& scene) {
    if (!build->map) return;
    addRunway(scene, *build->map);
    addScenery(scene, *build->map, *build->terrain);
    addLight(scene, *build->map);
  });
  def.steps.push_back([build](eng::Scene& scene) {
    if (!build->map) return;
    const MapDescription& map = *build->map;
    addCameras(scene, map);
    eng::GameObject& pilots = scene.createRoot("Pilot");
    addPilot(pilots, {map.pilot.x, build->terrain->height(map.pilot.x, map.pilot.y), map.pilot.y});
    addEnvironment(scene, map, *build->terrain);
    addFrameRateReadout(scene);
  });
  def.steps.push_back([build](eng::Scene& scene) {
    if (!build->map) return;
    eng::GameObject* hud = addPrefab(scene, kGameCanvas);
    addHudCamera(scene, hud);
    eng::GameObject* overview = addPrefab(scene, kOverviewCanvas);
    addPrefab(scene, kChatCanvas);  // the missions talk to the player through it
    eng::GameObject* sticks = addPrefab(scene, kTransmitterSticks);
    putSticksOnTheHud(sticks, hud);
    addDriver(scene, *build->map, sticks, hud, overview);
    build->terrain.reset();
  });
  // The loading screen still shows: the aircraft that the session's start will place is generated
  // now, and the device copies of what the map draws are made, not in its first frame.
  def.steps.push_back([build](eng::Scene& scene) {
    if (build->map) prepareFlightAircraft(scene);
  });
  def.steps.push_back([build](eng::Scene& scene) {
    if (build->map) eng::prepareForDrawing(scene);
  });
  return def;
}

// Trees scattered at random (seeded by the map) between the two radii, outside the airfield; grass
// patches by the field; the airliner where the map has one.
void buildDetails(eng::Scene& scene, const MapDescription& map) {
  const MapTerrain terrain(map);
  eng::Random random(map.seed * 31u + 7u);
  std::vector<TreePlace> places;
  for (int tries = 0; static_cast<int>(places.size()) < map.trees.count && tries < map.trees.count * 4; ++tries) {
    const float angle = random.range(0.0f, 360.0f) * 3.14159265f / 180;
    const float r = random.range(map.trees.inner, map.trees.outer);
    const float x = r * std::sin(angle), z = r * std::cos(angle);
    const float y = terrain.height(x, z);
    if (y < MapTerrain::kWaterLevel + 1) continue;
    places.push_back({{x, y, z}, random.range(0.8f, 1.6f)});
  }
  addTrees(scene.createRoot("Trees"), places, map.trees);
  eng::GameObject& grass = scene.createRoot("Grass");
  for (const MapGrassPatch& p : map.grassPatches) {
    eng::GameObject& patch = grass.addChild("GrassPatch");
    patch.transform().setPosition({p.centre.x, terrain.height(p.centre.x, p.centre.y) + 30, p.centre.y});
    patch.transform().setLocalScale({p.size.x, 1, p.size.y});
    auto& scatter = patch.addComponent<DynaGrass::DynaGrassSimple>();
    scatter.HitLayer = 1 << AircraftLayers::kGround;
    scatter.AvoidLayer = (1 << AircraftLayers::kRoad) | (1 << AircraftLayers::kCenario);
    scatter.Amount = map.grassAmount;
    scatter.Xrotation = 0;  // the blade quad stands upright as built
    scatter.Scale = 0.7f;
    scatter._mesh = eng::Primitives::quad(1);
    const eng::Color& field = map.colours.field;
    scatter._material = flatMaterial({field.r * 1.1f, field.g * 1.2f, field.b * 0.9f, 1});
  }
  if (map.airliner) addAirliner(scene.createRoot("Sky"), map.terrain.size);
}

}  // namespace

// Logs the cause of a failure itself, whether the file can't be read or its text is no map table,
// so callers need only test the result.
std::optional<MapDescription> loadMapDescription(std::string_view scene) {
  const std::string file = std::string(kMapTableFolder) + std::string(scene) + ".json";
  std::optional<std::string> text = readStreamingAsset(file);
  if (!text) {
    eng::log::error("[MapScenes] cannot read " + file);
    return std::nullopt;
  }
  std::string why;
  std::optional<MapDescription> map = MapDescription::fromJson(*text, &why);
  if (!map) eng::log::error("[MapScenes] " + file + ": " + why);
  return map;
}

void prepareMapSounds(std::string_view scene) {
  if (std::none_of(std::begin(kMaps), std::end(kMaps), [&](SCENES map) { return eng::text::enumName(map) == scene; }))
    return;
  std::optional<MapDescription> map = loadMapDescription(scene);
  if (!map) return;
  eng::Resources& resources = eng::resources();
  for (const std::string& clip : map->music) resources.prepare<eng::AudioClip>(clip);
  for (const char* clip : {kUISelectSound, kUIApplySound}) resources.prepare<eng::AudioClip>(clip);
}

void registerMapScenes(eng::Engine& engine) {
  registerFadeCanvases(engine.resources());
  registerMapSounds(engine.resources());
  for (SCENES scene : kMaps) {
    engine.sceneRegistry().add(mapDefinition(eng::text::enumName(scene)));
  }
  // Once a map is live (its cameras hold their targets) and before its first frame, the driver makes
  // ready the states its draws will use, and those of the sticks its session's start turns on.
  engine.scenes().sceneLoaded.add([](eng::Scene& scene, eng::LoadSceneMode) {
    for (SCENES map : kMaps)
      if (scene.name() == eng::text::enumName(map)) prepareFlightDraws(scene);
  });
  for (SCENES scene : kMaps) {
    if (scene == SCENES::SCENE_MAP_TEST) continue;
    const std::string map = eng::text::enumName(scene);
    engine.sceneRegistry().add(map + "_DETAILS", [map](eng::Scene& s) {
      if (std::optional<MapDescription> table = loadMapDescription(map)) buildDetails(s, *table);
    });
  }
}

}  // namespace content
