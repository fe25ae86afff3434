#pragma once
// One slider of the sensitivity panel: the multiplier the aerodynamics applies to one axis's turning
// rate, stored per aircraft under the aircraft's object name (its catalogue key) + "PITCH", "ROLL" or
// "YAW" and published in VX_STATICS. The slider's range is the panel's; stored values are taken into
// it when read. The component listens to its slider's value changes itself.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/VX_STATICS.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

class VXAeromodeloInterface;

class VXUISliderCalibration : public eng::Behaviour {
 public:
  static constexpr float kDefaultValue = 1;

  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Text> labelValue;  // the value with one decimal
  VX_STATICS::CalibrationType calibrationType = VX_STATICS::CalibrationType::PITCH;
  // The settings key; until the panel binds an aircraft, changes are written under this placeholder.
  std::string planeNameKey = "PlaneName";

  void onEnable() override;
  void update() override;
  void onDestroy() override;

  void initCalibration(VXAeromodeloInterface& aeromodelo);
  // Stores v (no explicit save), publishes it and shows it.
  void setValues(float v);
  void onSliderChange();
  void onResetToDefault();

  std::string typeName() const override { return "VXUISliderCalibration"; }

 private:
  // Puts v on the slider without raising its event; the value it settled at (v when there is none).
  float showOnSlider(float v);
  // Follows the slider named in `slider`, also when it is set or replaced after the component went
  // live.
  void listen();

  eng::Ref<eng::Slider> listenedSlider_;
  eng::EventToken listener_ = 0;
};
