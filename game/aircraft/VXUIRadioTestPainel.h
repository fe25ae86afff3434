#pragma once
// The wizard's last page: the stored mapping read live, with two circles that follow the sticks.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

class VXUIRadioCalibration;
class VXUIRadioInput;

class VXUIRadioTestPainel : public eng::Behaviour {
 public:
  // Canvas units a circle moves for a full stick deflection.
  static constexpr float kCircleTravel = 80;

  eng::Ref<VXUIRadioCalibration> radioCalibration;
  eng::Ref<eng::Text> textJoystickName;  // the wizard's choice (else the stored one), as plain text
  eng::Ref<eng::RectTransform> circleLeft;
  eng::Ref<eng::RectTransform> circleRight;
  eng::Ref<VXUIRadioInput> radioInput;  // on this page's object

  void onEnable() override;
  void update() override;

  void onDoneClick();
  void onBackClick();
  void onStartOverClick();

  std::string typeName() const override { return "VXUIRadioTestPainel"; }
};
