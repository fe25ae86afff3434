/*
 * Runs a gear part's move as a small state machine. startGearAnimation picks a moving state;
 * lateUpdate then advances the timer, derives how far out the part is, applies that as scale or
 * rotation, and settles in a resting state once the timer reaches 1. Resting holds the timer at
 * zero, so the next move starts from the beginning.
 */
#include "game/aircraft/VXGearAnimation.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace math = eng::math;
using ANIM_STATE = VXGearAnimationInterface::ANIM_STATE;

void VXGearAnimation::start() { animationPercent = 1; }

void VXGearAnimation::startGearAnimation(bool gearUp) {
  animState = gearUp ? ANIM_STATE::GEAR_DOWN_TO_UP : ANIM_STATE::GEAR_UP_DOWN;
  if (toAnimate) toAnimate->gameObject().setActive(true);
}

void VXGearAnimation::lateUpdate() {
  if (animState == ANIM_STATE::GEAR_DOWN || animState == ANIM_STATE::GEAR_UP) {
    timer = 0;
    return;
  }
  const bool retracting = animState == ANIM_STATE::GEAR_DOWN_TO_UP;
  timer += eng::Time::deltaTime();
  animationPercent = math::clamp01(retracting ? 1 - timer : timer);
  if (!knownKind()) return;
  if (gearAnimationType == GEAR_ANIMATION_TYPE::SCALE_TO_ZERO)
    applyScale();
  else
    applySwing(math::clamp01(retracting ? timer : 1 - timer));
  if (timer < 1) return;
  if (retracting) {
    animState = ANIM_STATE::GEAR_UP;
    // Switched off only after the last scale was applied; startGearAnimation switches it on again
    // before the gear comes out.
    if (gearAnimationType == GEAR_ANIMATION_TYPE::SCALE_TO_ZERO && toAnimate) toAnimate->gameObject().setActive(false);
  } else {
    animState = ANIM_STATE::GEAR_DOWN;
  }
}

void VXGearAnimation::applyScale() {
  const float s = math::clamp01(animationPercent);
  // Starting from the present scale keeps the axes whose axisScale component is 0 unchanged.
  desloc = transform().localScale();
  if (axisScale.x != 0) desloc.x = s;
  if (axisScale.y != 0) desloc.y = s;
  if (axisScale.z != 0) desloc.z = s;
  transform().setLocalScale(desloc);
}

// `fractionIn` is 0 with the gear out and 1 with it fully in.
void VXGearAnimation::applySwing(float fractionIn) {
  // A quarter of the way in gives 21.25 degrees: +21.25 for an inward left wheel, -21.25 for an
  // outward one.
  float angle = fractionIn * kSwingDegrees;
  if (gearAnimationType == GEAR_ANIMATION_TYPE::ROTATE_OUTSIDE_90) angle = -angle;
  const eng::Vector3 present = transform().localEulerAngles();
  desloc = {isLeftWheel ? angle : -angle, present.y, present.z};
  transform().setLocalEulerAngles(desloc);
}

bool VXGearAnimation::knownKind() const {
  return gearAnimationType == GEAR_ANIMATION_TYPE::SCALE_TO_ZERO ||
         gearAnimationType == GEAR_ANIMATION_TYPE::ROTATE_INSIDE_90 ||
         gearAnimationType == GEAR_ANIMATION_TYPE::ROTATE_OUTSIDE_90;
}
