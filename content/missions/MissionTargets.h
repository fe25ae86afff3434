#pragma once
// The collectible targets of the mission layouts, as children of a layout: a balloon (a trigger
// sphere that pops and lets a scrap of itself drop to the ground), a ring gate (a ring of posts around a trigger opening, flown through along its
// local z) and an arc (an arch standing on the ground over a trigger opening).

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/shell/VX_STATICS.h"

namespace content {

// World units.
inline constexpr float kBalloonRadius = 2;
inline constexpr float kRingOpening = 12;  // the square trigger inside the ring, edge
inline constexpr float kArcWidth = 20;
inline constexpr float kArcHeight = 12;
// The layer of what falls from popped balloons; it does not meet the aircraft.
inline constexpr int kDebrisLayer = 13;

// Each kind also as its own template "MISSION_TARGET_" + kind name, for steps that place targets.
inline constexpr const char* kMissionTargetPrefix = "MISSION_TARGET_";

// Adds the target under `parent` and returns its root (which carries the VXMissionTrigger).
eng::GameObject& addMissionTarget(eng::GameObject& parent, VX_STATICS::MISSION_TRIGGER kind);
void registerMissionTargets(eng::Resources& resources);

}  // namespace content
