#pragma once
// The mission's own canvases, placed by name: the failure screen "CANVAS_MISSION_FAILED" (a stripe
// "MISSION FAILED" and a panel with the Restart and Main Menu buttons), the completion screen
// "CANVAS_MISSION_COMPLETE" (a stripe "MISSION COMPLETE" and a panel with a Continue button that
// records the mission at once) and the 30-second countdown "CANVAS_MISSION_TIMER" (a clock face
// emptying as a radial fill, with the seconds left). Also the time-trial clock a layout carries when
// it gives one ("m:ss", counting down from the layout's placing, where the countdown would stand).

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace content {

inline constexpr const char* kMissionFailedCanvas = "CANVAS_MISSION_FAILED";
inline constexpr const char* kMissionCompleteCanvas = "CANVAS_MISSION_COMPLETE";
inline constexpr const char* kMissionTimerCanvas = "CANVAS_MISSION_TIMER";
// Over the flight HUD and the chat box.
inline constexpr int kMissionEndSortingOrder = 300;
inline constexpr int kMissionTimerSortingOrder = 150;

inline constexpr const char* kTimeTrialCanvas = "TimeTrial";

void registerMissionScreens(eng::Resources& resources);
// The time-trial clock of `seconds`, running from its first frame.
std::unique_ptr<eng::GameObject> buildTimeTrialCanvas(float seconds);

}  // namespace content
