#pragma once
// What the simple autopilot steers at: one object, or a route of waypoints in turn.

namespace Ventrix {

enum class SimpleAIMode { FOLLOW = 0, ROUTE = 1 };

}  // namespace Ventrix
