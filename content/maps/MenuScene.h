#pragma once

#include "engine/core/Event.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kMenuScene = "MENU_SCENE";

// "MENU_SCENE": the aircraft preview on its turning stand, the family and aircraft lists filled from
// the catalogue, the aircraft info panel, the map toggles, the mission panel, the Play, mode and
// customization buttons, all driven by MenuScrollsController. Register it before the build list.
void registerMenuScene(eng::Engine& engine);

// From now on every load of the menu scene also places the fleet capture tool (VXMenuCycleAirplanes):
// the menu's UI hidden, one aircraft after another on the stand, for pictures and videos of the
// fleet. The token removes the subscription from the scene manager's sceneLoaded event.
eng::EventToken placeCaptureToolInMenu(eng::Engine& engine);

}  // namespace content
