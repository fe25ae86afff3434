/*
 * Registers the opening scene, whose builder makes a single object with VXFirstScene and leaves
 * everything else to that component.
 */
#include "content/maps/FirstScene.h"

#include "content/maps/SceneNames.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXFirstScene.h"

namespace content {

void registerFirstScene(eng::Engine& engine) {
  engine.sceneRegistry().add(kFirstScene,
                             [](eng::Scene& scene) { scene.createRoot("VXFirstScene").addComponent<VXFirstScene>(); });
}

}  // namespace content
