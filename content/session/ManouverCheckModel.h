#pragma once
// The model "MANOUVER_CHECK" that every RC aircraft spawns its maneuver checker from, and the sky
// label template its checker places where a maneuver was flown: a small world-space canvas with the
// maneuver's name in large white letters.

namespace eng {
class Resources;
}

namespace content {

inline constexpr const char* kManouverLabelName = "ManouverName";
// The label's canvas in its own units; the label scales itself to at most a tenth of this in the sky.
inline constexpr float kManouverLabelWidth = 600;
inline constexpr float kManouverLabelHeight = 120;
inline constexpr float kManouverLabelFontSize = 72;

void registerManouverCheck(eng::Resources& resources);

}  // namespace content
