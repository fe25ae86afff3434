#pragma once
// The landing-gear button: flips VX_STATICS::GEAR_DOWN and moves the aircraft's gear to match. The
// icon is dimmed while the gear is up.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class VXUIPlaneGear : public eng::Behaviour {
 public:
  static constexpr float kDimmedAlpha = 0.5f;

  eng::Ref<eng::Image> myIcon;
  eng::Ref<eng::Text> text;

  void onGearPressed();

  std::string typeName() const override { return "VXUIPlaneGear"; }
};
