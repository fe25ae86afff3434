#pragma once
// The mission widgets of the flight HUD as templates the HUD places inside its panels: the minimap
// "MISSION_MINIMAP" (inside painelMinimapa), the stunt panel "MISSION_STUNT_PANEL" (inside
// painelSTUNT) and the counters "MISSION_BALLONS_COUNTER", "MISSION_AEROBATICS_COUNTER" and
// "MISSION_RING_CHASE_COUNTER" (inside painelBALLONS, painelAEROBATICS and painelRING_CHASE). The
// mission steps find each widget's component anywhere under its panel.

namespace eng {
class Resources;
}

namespace content {

inline constexpr const char* kMissionMinimap = "MISSION_MINIMAP";
inline constexpr const char* kMissionStuntPanel = "MISSION_STUNT_PANEL";
inline constexpr const char* kMissionBallonsCounter = "MISSION_BALLONS_COUNTER";
inline constexpr const char* kMissionAerobaticsCounter = "MISSION_AEROBATICS_COUNTER";
inline constexpr const char* kMissionRingChaseCounter = "MISSION_RING_CHASE_COUNTER";

void registerMissionWidgets(eng::Resources& resources);

}  // namespace content
