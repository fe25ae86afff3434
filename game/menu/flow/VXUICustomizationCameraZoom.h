#pragma once
// Binds a slider to the main camera's field of view: value × 60 degrees.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Slider.h"

class VXUICustomizationCameraZoom : public eng::Behaviour {
 public:
  eng::Ref<eng::Slider> slider;

  void start() override { initSlider(); }
  void initSlider();
  void onSliderChange();
};
