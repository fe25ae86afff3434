/*
 * Animates one wind arrow on unscaled time. awake draws its delay and period and makes it
 * transparent; once the delay is spent, each update smooths the strength, derives the period from
 * it and advances the drift. The resulting fraction p drives both position and alpha, while size
 * and rotation come straight from the wind statics.
 */
#include "game/session/VXUIMiniWindArrow.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/VX_STATICS.h"

namespace {

void setAlpha(eng::Image* image, float alpha) {
  if (!image) return;
  eng::Color color = image->color();
  color.a = alpha;
  image->setColor(color);
}

}  // namespace

void VXUIMiniWindArrow::awake() {
  eng::Random& random = eng::Random::global();
  waitTime = random.range(kWaitMin, kWaitMax);
  myMax = random.range(kPeriodMin, kPeriodMax);
  setAlpha(imgArrow.get(), 0);
}

void VXUIMiniWindArrow::update() {
  const float dt = eng::Time::unscaledDeltaTime();
  waitTime -= dt;
  if (waitTime > 0) return;
  strengthToBe =
      eng::math::moveTowards(strengthToBe, eng::math::clamp01(VX_STATICS::WIND_STRENGTH), kStrengthRate * dt);
  // A linear blend: with myMax 10 and a smoothed strength of 0.5 the drift takes 10 + (3 - 10) *
  // 0.5 = 6.5 s.
  const float period = myMax + (kPeriodAtFullStrength - myMax) * eng::math::clamp01(strengthToBe);
  timer += dt;
  // Keeps p below 1. A period that shrinks under timer as the wind rises also ends the drift here.
  if (timer >= period) timer = 0;
  const float p = timer / period;
  desloc = {kTravel * p, 0, 0};
  const float scale = 0.75f + 0.25f * VX_STATICS::WIND_STRENGTH;
  if (eng::RectTransform* arrow = imgRect.get()) {
    arrow->setAnchoredPosition3D(desloc);
    arrow->setLocalScale({scale, scale, scale});
  }
  deslocRot = {0, 0, VX_STATICS::WIND_DIRECTION * 360};
  if (eng::RectTransform* widget = myRect.get()) widget->setLocalEulerAngles(deslocRot);
  setAlpha(imgArrow.get(), alphaAt(p));
}

// Symmetric ramps: p = 0.1 and p = 0.9 both give 0.5, and everything from 0.2 to 0.8 is opaque.
float VXUIMiniWindArrow::alphaAt(float p) {
  if (p < kFadeFraction) return p / kFadeFraction;
  if (p <= 1 - kFadeFraction) return 1;
  return 1 - (p - (1 - kFadeFraction)) / kFadeFraction;
}
