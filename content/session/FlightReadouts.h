#pragma once
// The flight HUD's three readouts, built into whatever canvas carries them: the transmitter's signal
// bars with the lost-signal warning, speed and altitude with their unit captions, and the drifting
// wind arrows. Each is placed at `anchor` of `parent` (fractions of its rectangle), offset by
// `position` reference pixels, and returns its component so that the caller can keep it.

#include "engine/core/Vector2.h"

namespace eng {
class RectTransform;
}

class VXUIMiniWindArrow;
class VXUIRadioSignal;
class VXUITelemetry;

namespace content {

// Signal levels shown, strongest first.
inline constexpr int kSignalBars = 5;
// Arrows that drift across the wind indicator, each on its own lane.
inline constexpr int kWindArrows = 3;

VXUIRadioSignal& addRadioSignal(eng::RectTransform& parent, eng::Vector2 anchor, eng::Vector2 position);
VXUITelemetry& addTelemetry(eng::RectTransform& parent, eng::Vector2 anchor, eng::Vector2 position);
// The indicator's round face, turned to the wind as a whole; the first of its arrows is returned.
VXUIMiniWindArrow& addMiniWind(eng::RectTransform& parent, eng::Vector2 anchor, eng::Vector2 position);

}  // namespace content
