#pragma once
// Binds a slider to the orbit camera's pitch (degrees).

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Slider.h"
#include "sdk/painting/OrbitCamera.h"

class VXCustomizationCameraPitch : public eng::Behaviour {
 public:
  eng::Ref<eng::Slider> slider;
  eng::Ref<sdk::painting::OrbitCamera> dragYaw;

  void start() override { initSlider(); }
  void initSlider();
  void onSliderChange();
};
