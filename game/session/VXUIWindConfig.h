#pragma once
// The wind settings panel: two sliders (0..1) for the wind's direction, as a fraction of a full turn,
// and its strength. Values are stored (without an explicit save) and copied into the statics the
// aerodynamics and the windsock read.
//
// Stored keys: "WIND_DIRECTION" (float, default 0) and "WIND_STRENGTH" (float, default 0.1).

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/shell/VXUIWindConfigInterface.h"

class VXUIWindConfig : public VXUIWindConfigInterface {
 public:
  static constexpr float kDefaultDirection = 0;
  static constexpr float kDefaultStrength = 0.1f;

  eng::Ref<eng::Slider> sliderDirection;
  eng::Ref<eng::Slider> sliderStrength;

  // Stored values into the statics and the sliders; a stored value outside 0..1 is taken into that
  // range, one that is not a number reads as the default.
  void initWindConfig() override;
  void setWindDirection();
  void setWindStrength();

  std::string typeName() const override { return "VXUIWindConfig"; }
};
