#include "content/maps/FlightPreparation.h"

#include <memory>
#include <string>

#include "content/aircraft/AircraftAssets.h"
#include "content/aircraft/AircraftContent.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawPreparation.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/VXGameManager.h"
#include "game/shell/VX_STATICS.h"

namespace content {
namespace {

// The depth of a stick's texture; the stand-in's side (its size does not change the states).
constexpr int kStickDepthBits = 24;
constexpr int kStandInSide = 4;

VXGameManager* driverOf(const eng::Scene& scene) {
  for (const eng::GameObject* root : scene.rootGameObjects())
    if (VXGameManager* driver = root->getComponentInChildren<VXGameManager>(true)) return driver;
  return nullptr;
}

// The assets of the aircraft the scene's start will place, generated on first asking; null when the
// scene has no flight or the aircraft has no model (the start says so).
std::shared_ptr<AircraftAssets> assetsToFly(const eng::Scene& scene) {
  const VXGameManager* driver = driverOf(scene);
  if (!driver) return nullptr;
  const std::string key = driver->aircraftToLoad();
  eng::Resources& resources = eng::resources();
  if (!resources.hasPrefab(aircraftModelName(key))) return nullptr;
  return resources.load<AircraftAssets>(std::string(kAircraftAssetsPrefix) + key);
}

}  // namespace

void prepareFlightAircraft(eng::Scene& scene) { assetsToFly(scene); }

std::size_t prepareFlightDraws(eng::Scene& scene) {
  if (!eng::RenderSystem::current().backend().wantsFrames()) return 0;
  eng::DrawsToCome toCome;
  // The sticks come on with the flight, each drawing into a texture of its own made then (a desktop
  // flies without them).
  if (VX_STATICS::getDevice() != VX_STATICS::DEVICE::DESKTOP)
    for (const eng::GameObject* root : scene.rootGameObjects())
      for (Joystick3DDisplay* stick : root->getComponentsInChildren<Joystick3DDisplay>(true))
        if (eng::Camera* camera = stick->renderCam.get(); camera && !camera->isActiveAndEnabled())
          toCome.cameras.push_back({camera, std::make_shared<eng::RenderTexture>(
                                                kStandInSide, kStandInSide, kStickDepthBits,
                                                Joystick3DDisplay::textureSamples(stick->msaa))});
  // The aircraft's materials, made with its assets earlier in the load.
  const std::shared_ptr<AircraftAssets> assets = assetsToFly(scene);
  if (assets)
    for (const auto& [slot, material] : assets->materials) toCome.materials.push_back(material.get());
  return eng::prepareDrawStates(scene, toCome);
}

}  // namespace content
