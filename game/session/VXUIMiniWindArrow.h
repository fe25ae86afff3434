#pragma once
// One drifting arrow of the HUD's wind indicator. The widget's rectangle is turned to the wind
// direction (VX_STATICS::WIND_DIRECTION × 360 degrees about z); the arrow slides 100 canvas units from
// its anchor, fading in over the first fifth of each drift and out over the last, and starts again.
// A drift takes `myMax` seconds (8..12, drawn per arrow) with no wind and 3 s at full strength,
// following the wind strength smoothed at 0.5 per second; the arrow's size follows the strength at
// once. It runs on real time, so it keeps drifting while the game is paused, and starts after its
// own random delay, so several arrows drift out of step.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

class VXUIMiniWindArrow : public eng::Behaviour {
 public:
  static constexpr float kTravel = 100;                 // canvas units per drift
  static constexpr float kPeriodAtFullStrength = 3;     // seconds
  static constexpr float kStrengthRate = 0.5f;          // smoothed strength gained per second
  static constexpr float kFadeFraction = 0.2f;          // of a drift, at each end
  static constexpr float kWaitMin = -2, kWaitMax = 10;  // seconds; a negative draw starts at once
  static constexpr float kPeriodMin = 8, kPeriodMax = 12;

  eng::Ref<eng::RectTransform> myRect;   // turned to the wind direction
  eng::Ref<eng::Image> imgArrow;         // alpha animated, colour otherwise kept
  eng::Ref<eng::RectTransform> imgRect;  // moved and scaled
  float timer = 0;                       // seconds into the present drift
  eng::Vector3 desloc;                   // the arrow's offset from its anchor; only x changes
  eng::Vector3 deslocRot;                // myRect's Euler angles, degrees; only z changes
  float waitTime = 0;                    // seconds of real time before the arrow starts
  float myMax = 10;                      // drift period with no wind, seconds
  float strengthToBe = 0;                // smoothed wind strength, 0..1

  void awake() override;
  void update() override;

  // The arrow's alpha at fraction p (0..1) of a drift.
  static float alphaAt(float p);

  std::string typeName() const override { return "VXUIMiniWindArrow"; }
};
