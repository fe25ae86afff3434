/*
 * Keeps one axis's sensitivity multiplier the same in four places: the slider, the settings store,
 * VX_STATICS and the label. A drag, a reset and the binding of an aircraft all end in setValues,
 * which writes the last three. Values set from code pass through showOnSlider first, without an
 * event, so setValues runs once for each of them.
 */
#include "game/aircraft/VXUISliderCalibration.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/StoredKeys.h"

void VXUISliderCalibration::listen() {
  // Called every frame, so an unchanged slider must cost only this comparison. On a change the old
  // listener is removed before listener_ is overwritten, since the token is the only handle to it.
  // The callback captures this, which is why onDestroy removes it too.
  if (slider.get() == listenedSlider_.get()) return;
  if (eng::Slider* old = listenedSlider_.get()) old->onValueChanged.remove(listener_);
  listenedSlider_ = slider;
  if (eng::Slider* s = slider.get()) listener_ = s->onValueChanged.add([this](float) { onSliderChange(); });
}

void VXUISliderCalibration::onEnable() { listen(); }

void VXUISliderCalibration::update() { listen(); }

void VXUISliderCalibration::onDestroy() {
  if (eng::Slider* s = listenedSlider_.get()) s->onValueChanged.remove(listener_);
}

void VXUISliderCalibration::initCalibration(VXAeromodeloInterface& aeromodelo) {
  planeNameKey = StoredKeys::calibration(aeromodelo.gameObject().name(), calibrationType);
  eng::log::info("[VXUISliderCalibration|initCalibration] " + planeNameKey);
  // The settled value is written straight back: with a slider range of 0.5 to 1.5, a stored 2
  // becomes 1.5 in the store as well.
  setValues(showOnSlider(eng::settings().getFiniteFloat(planeNameKey, kDefaultValue)));
}

float VXUISliderCalibration::showOnSlider(float v) {
  eng::Slider* s = slider.get();
  if (!s) return std::isfinite(v) ? v : kDefaultValue;
  s->setValueWithoutNotify(std::isfinite(v) ? v : kDefaultValue);
  return s->value();
}

void VXUISliderCalibration::setValues(float v) {
  eng::settings().setFloat(planeNameKey, v);
  switch (calibrationType) {
    case VX_STATICS::CalibrationType::PITCH:
      VX_STATICS::CALIBRATION_PITCH = v;
      break;
    case VX_STATICS::CalibrationType::ROLL:
      VX_STATICS::CALIBRATION_ROLL = v;
      break;
    case VX_STATICS::CalibrationType::YAW:
      VX_STATICS::CALIBRATION_YAW = v;
      break;
  }
  if (eng::Text* label = labelValue.get()) label->setText(eng::text::formatF(v, 1));
}

void VXUISliderCalibration::onSliderChange() {
  if (eng::Slider* s = slider.get()) setValues(s->value());
}

void VXUISliderCalibration::onResetToDefault() { setValues(showOnSlider(kDefaultValue)); }
