#pragma once

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kToolsTestScene = "VXToolsTestScene";

// "VXToolsTestScene", the developer scene no game flow loads: the catalogue as menu item buttons
// with a Play button, the full-screen ad, settings-reset, reload, log and ad-inspector buttons, one
// row per ad network of the mediation, four cubes for the test bundle's textures and the on-screen
// log. Register it before the build list.
void registerToolsTestScene(eng::Engine& engine);

}  // namespace content
