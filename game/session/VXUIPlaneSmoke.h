#pragma once
// The smoke button: flips VX_STATICS::SMOKE_ON, which the aircraft watches itself. The icon is dimmed
// while the smoke is off.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class VXUIPlaneSmoke : public eng::Behaviour {
 public:
  static constexpr float kDimmedAlpha = 0.5f;

  eng::Ref<eng::Image> imgSmoke;
  eng::Ref<eng::Text> text;

  void onSmokePressed();

  std::string typeName() const override { return "VXUIPlaneSmoke"; }
};
