/*
 * Registers the start scene with a builder that creates two root objects, the scene-change
 * listener first and the tutorial scene manager after it, each carrying one component of the same
 * name.
 */
#include "content/maps/StartScene.h"

#include "content/maps/SceneNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/session/VXTutorialSceneManager.h"
#include "game/shell/VXSceneManagementListener.h"

namespace content {

void registerStartScene(eng::Engine& engine) {
  engine.sceneRegistry().add(kStartScene, [](eng::Scene& scene) {
    scene.createRoot("VXSceneManagementListener").addComponent<VXSceneManagementListener>();
    scene.createRoot("VXTutorialSceneManager").addComponent<VXTutorialSceneManager>();
  });
}

}  // namespace content
