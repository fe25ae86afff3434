#pragma once
// The flap button: steps VX_STATICS::FLAP through 0..FLAP_MAX and back to 0, and hands the step to
// the aircraft. The icon is dimmed while the flaps are up.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class VXUIPlaneFlap : public eng::Behaviour {
 public:
  static constexpr float kDimmedAlpha = 0.5f;

  eng::Ref<eng::Image> myIcon;
  eng::Ref<eng::Text> text;

  void onFlaPressed();

  // The label of flap step `flap` out of `flapMax`: "FLAP OFF", "FLAP <n>" or "FLAP FULL".
  static std::string labelFor(int flap, int flapMax);

  std::string typeName() const override { return "VXUIPlaneFlap"; }
};
