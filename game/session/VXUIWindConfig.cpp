/*
 * Carries wind direction and strength between the settings store, VX_STATICS and two sliders.
 * initWindConfig loads from the store; the setters take a slider's value back to the statics and
 * the store.
 */
#include "game/session/VXUIWindConfig.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Settings.h"
#include "engine/scene/Engine.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VX_STATICS.h"

namespace {

float storedFraction(std::string_view key, float fallback) {
  const float v = eng::settings().getFloat(key, fallback);
  // NaN compares false with both bounds and would pass through clamp, so non-finite values are
  // replaced first: a stored 1.7 becomes 1, infinity the fallback.
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : fallback;
}

}  // namespace

void VXUIWindConfig::initWindConfig() {
  VX_STATICS::WIND_DIRECTION = storedFraction(StoredKeys::kWindDirection, kDefaultDirection);
  VX_STATICS::WIND_STRENGTH = storedFraction(StoredKeys::kWindStrength, kDefaultStrength);
  // Without notification: loading must not write the keys back.
  if (eng::Slider* s = sliderDirection.get()) s->setValueWithoutNotify(VX_STATICS::WIND_DIRECTION);
  if (eng::Slider* s = sliderStrength.get()) s->setValueWithoutNotify(VX_STATICS::WIND_STRENGTH);
}

void VXUIWindConfig::setWindDirection() {
  eng::Slider* s = sliderDirection.get();
  // Without a slider, the static and the stored value stay unchanged.
  if (!s) return;
  VX_STATICS::WIND_DIRECTION = s->value();
  eng::settings().setFloat(StoredKeys::kWindDirection, s->value());
}

void VXUIWindConfig::setWindStrength() {
  eng::Slider* s = sliderStrength.get();
  if (!s) return;
  VX_STATICS::WIND_STRENGTH = s->value();
  eng::settings().setFloat(StoredKeys::kWindStrength, s->value());
}
