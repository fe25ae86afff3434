/*
 * Counts each start in the settings store, then either deactivates its own object or leaves update
 * to fade the tip.
 */
#include "game/session/VXUITipChangeCamera.h"
#include "game/shell/StoredKeys.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void VXUITipChangeCamera::start() {
  eng::Settings& store = eng::settings();
  const int count = store.getInt(StoredKeys::kCameraTipCount, 0);
  store.setInt(StoredKeys::kCameraTipCount, count + 1);
  // count excludes this start: a stored 3 still shows the tip, 4 hides it.
  if (count > kShownStarts - 1) {
    gameObject().setActive(false);
    return;
  }
  if (canvasGroup) canvasGroup->setAlpha(1);
}

void VXUITipChangeCamera::update() {
  const float dt = eng::Time::deltaTime();
  timer += dt;
  if (timer <= kHoldSeconds || !canvasGroup) return;
  canvasGroup->setAlpha(eng::math::clamp01(canvasGroup->alpha() - kFadePerSecond * dt));
}
