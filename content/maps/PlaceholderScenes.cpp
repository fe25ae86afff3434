/*
 * Registers a scene whose builder creates one root object, then makes that scene the whole build
 * list.
 */
#include "content/maps/PlaceholderScenes.h"

#include "engine/scene/Engine.h"

namespace content {

void registerPlaceholderScenes(eng::Engine& engine) {
  engine.sceneRegistry().add("Placeholder", [](eng::Scene& scene) { scene.createRoot("Placeholder"); });
  engine.sceneRegistry().setBuildList({"Placeholder"});
}

}  // namespace content
