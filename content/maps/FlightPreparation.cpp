#include "content/maps/FlightPreparation.h"

#include <memory>
#include <string>

#include "content/aircraft/AircraftContent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawPreparation.h"
#include "game/aircraft/VXDecalShadow.h"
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

// Detached copies of what the driver's start places: its aircraft, and the shadow quad that the
// aircraft's shadow places and textures when it wakes.
struct AircraftToCome {
  std::unique_ptr<eng::GameObject> model;
  std::unique_ptr<eng::GameObject> shadow;
};

AircraftToCome aircraftToCome(const eng::Scene& scene) {
  AircraftToCome out;
  const VXGameManager* driver = driverOf(scene);
  if (!driver) return out;
  eng::Resources& resources = eng::resources();
  const std::string model = aircraftModelName(driver->aircraftToLoad());
  if (!resources.hasPrefab(model)) return out;  // the start says so
  out.model = resources.loadPrefab(model)->build();
  const VXDecalShadow* decal = out.model ? out.model->getComponentInChildren<VXDecalShadow>(true) : nullptr;
  if (!decal || !resources.hasPrefab(VXDecalShadow::kQuadPrefab)) return out;
  out.shadow = resources.loadPrefab(VXDecalShadow::kQuadPrefab)->build();
  if (eng::Renderer* quad = out.shadow ? out.shadow->getComponentInChildren<eng::Renderer>(true) : nullptr)
    if (std::shared_ptr<eng::Material> own = quad->material()) own->setTexture("_BaseMap", decal->textureDecal);
  return out;
}

}  // namespace

void prepareFlightAircraft(eng::Scene& scene) {
  const AircraftToCome aircraft = aircraftToCome(scene);
  if (aircraft.model) eng::prepareForDrawing(*aircraft.model);
  if (aircraft.shadow) eng::prepareForDrawing(*aircraft.shadow);
}

std::size_t prepareFlightDraws(eng::Scene& scene) {
  if (!eng::RenderSystem::current().backend().wantsFrames()) return 0;
  const AircraftToCome aircraft = aircraftToCome(scene);
  eng::DrawsToCome toCome;
  for (const auto& model : {aircraft.model.get(), aircraft.shadow.get()})
    if (model) toCome.models.push_back(model);
  // The sticks come on with the flight, each drawing into a texture of its own made then (a desktop
  // flies without them).
  if (VX_STATICS::getDevice() != VX_STATICS::DEVICE::DESKTOP)
    for (const eng::GameObject* root : scene.rootGameObjects())
      for (Joystick3DDisplay* stick : root->getComponentsInChildren<Joystick3DDisplay>(true))
        if (eng::Camera* camera = stick->renderCam.get(); camera && !camera->isActiveAndEnabled())
          toCome.cameras.push_back({camera, std::make_shared<eng::RenderTexture>(
                                                kStandInSide, kStandInSide, kStickDepthBits,
                                                Joystick3DDisplay::textureSamples(stick->msaa))});
  return eng::prepareDrawStates(scene, toCome);
}

}  // namespace content
