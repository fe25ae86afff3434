/*
 * Eases the sock's shape towards a randomly drawn wind strength and turns it to the wind
 * direction. Redraw picks a target and a speed, update moves windLerp there gradually, and
 * applyShapes turns it into two weights.
 */
#include "game/session/VXBiruta.h"

#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "game/shell/VX_STATICS.h"

void VXBiruta::awake() {
  smr = getComponent<eng::SkinnedMeshRenderer>();
  if (!smr || !smr->sharedMesh()) return;
  key1Index = smr->sharedMesh()->getBlendShapeIndex("Key 1");
  key2Index = smr->sharedMesh()->getBlendShapeIndex("Key 2");
}

void VXBiruta::start() {
  if (toRotate) return;
  eng::log::error("VXBiruta: toRotate is not assigned.");
  setEnabled(false);
}

void VXBiruta::update() {
  const float dt = eng::Time::deltaTime();
  timer += dt;
  if (timer > kRedrawSeconds) redraw();
  // Inverted because a strong wind means a low windLerp: variation 0.8 aims at 0.2.
  windLerp = eng::math::moveTowards(windLerp, 1 - variation, lerpSpeed * dt);
  applyShapes();
  if (VX_STATICS::WIND_DIRECTION != lastWindDirection) {
    // A direction of 0.25 gives -90 degrees.
    rotation = {0, -360 * VX_STATICS::WIND_DIRECTION, 0};
    lastWindDirection = VX_STATICS::WIND_DIRECTION;
  }
  if (toRotate) toRotate->setEulerAngles(rotation);
}

void VXBiruta::redraw() {
  eng::Random& random = eng::Random::global();
  timer = 0;
  lerpSpeed = random.range(0.1f, 0.4f);
  // The gust only weakens the wind: strength 0.3 with -0.4 drawn clamps to 0.
  variation = eng::math::clamp01(VX_STATICS::WIND_STRENGTH + random.range(-0.4f, 0.0f));
}

void VXBiruta::applyShapes() {
  if (!smr) return;
  // The shapes fill one after the other: windLerp 0.25 gives weights 50 and 0, and 0.75 gives 100
  // and 50.
  const bool firstHalf = windLerp <= 0.5f;
  const float key1 = firstHalf ? eng::math::clamp01(2 * windLerp) * 100 : 100;
  const float key2 = firstHalf ? 0 : eng::math::clamp01((windLerp - 0.5f) * 2) * 100;
  // An index of -1 means no such shape was found.
  if (key1Index != -1) smr->setBlendShapeWeight(key1Index, key1);
  if (key2Index != -1) smr->setBlendShapeWeight(key2Index, key2);
}
