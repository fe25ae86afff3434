#pragma once

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kMenuScene = "MENU_SCENE";

// "MENU_SCENE": the aircraft preview on its turning stand, the family and aircraft lists filled from
// the catalogue, the aircraft info panel, the map toggles, the mission panel, the Play, mode and
// customization buttons, all driven by MenuScrollsController. Register it before the build list.
void registerMenuScene(eng::Engine& engine);

}  // namespace content
