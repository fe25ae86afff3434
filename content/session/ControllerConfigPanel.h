#pragma once
// The prefab "PAINEL_CONTROLLER_CONFIG": the stick-mode and exponential-curve panel that the flight
// HUD and the menu's mode button open. It covers its parent's rectangle (a shade with a window in the
// middle): four mode buttons with a marker on the chosen one, the two sticks' direction labels, and
// per control (throttle, pitch, roll, yaw) a curve preview over its exponential slider (0..1).
//
// The close button is found by its name; the HUD and the menu each wire it to their own close
// operation, since closing means something different in each.

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace content {

inline constexpr const char* kControllerConfigPanel = "PAINEL_CONTROLLER_CONFIG";
inline constexpr const char* kControllerConfigCloseButton = "ButtonClose";

std::unique_ptr<eng::GameObject> buildControllerConfigPanel();
void registerControllerConfigPanel(eng::Resources& resources);

}  // namespace content
