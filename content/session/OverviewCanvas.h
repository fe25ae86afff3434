#pragma once
// The prefab "CANVAS_OVERVIEW": the overlay over the fly-by intro. A band along the bottom of the
// screen with the airfield's name, then the country's name under it (the two parts fade in one after
// the other), and the Skip button in the bottom-right corner, which fades in after a short wait. The
// map scene binds the button to its session driver and shows the overlay only during the intro.

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace content {

inline constexpr const char* kOverviewCanvas = "CANVAS_OVERVIEW";
inline constexpr const char* kSkipButton = "ButtonSkip";
// Over the flight HUD, under the chat box.
inline constexpr int kOverviewCanvasSortingOrder = 110;

std::unique_ptr<eng::GameObject> buildOverviewCanvas();
void registerOverviewCanvas(eng::Resources& resources);

}  // namespace content
