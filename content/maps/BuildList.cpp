/*
 * Gathers the scene names in build index order, gives each name without a builder a placeholder,
 * and then hands the list to the scene registry.
 */
#include "content/maps/BuildList.h"

#include <string>
#include <vector>

#include "content/maps/SceneNames.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXSceneManagementListener.h"
#include "game/shell/VX_STATICS.h"

namespace content {
namespace {

void buildPlaceholder(eng::Scene& scene) {
  scene.createRoot("VXSceneManagementListener").addComponent<VXSceneManagementListener>();
}

}  // namespace

void registerBuildList(eng::Engine& engine) {
  std::vector<std::string> names{kFirstScene, kLoadingScene, kStartScene};
  // The order of the enum sets the build index. Three names are already in the list and NONE takes
  // no place, so the first real member gets index 3.
  for (VX_STATICS::SCENES scene : eng::text::enumValues<VX_STATICS::SCENES>())
    if (scene != VX_STATICS::SCENES::NONE) names.push_back(eng::text::enumName(scene));
  names.emplace_back(kToolsTestScene);
  eng::SceneRegistry& registry = engine.sceneRegistry();
  for (const std::string& name : names)
    if (!registry.contains(name)) registry.add(name, &buildPlaceholder);
  registry.setBuildList(std::move(names));
}

}  // namespace content
