#pragma once

namespace eng {
class Engine;
}

namespace content {

// The build list: 0 the first scene, 1 "LoadingScene", 2 the start scene, then one scene per SCENES
// member and "VXToolsTestScene". A name that no builder registered yet gets a placeholder scene that
// carries only a VXSceneManagementListener, so scene changes from and to it work; register the real
// scenes before calling this.
void registerBuildList(eng::Engine& engine);

}  // namespace content
