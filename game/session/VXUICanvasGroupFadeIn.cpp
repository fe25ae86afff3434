/*
 * Alpha follows the accumulated game time from 0 to 1, and the object is destroyed in the frame
 * that alpha gets there.
 */
#include "game/session/VXUICanvasGroupFadeIn.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void VXUICanvasGroupFadeIn::awake() {
  if (!canvasGroup) canvasGroup = gameObject().getComponent<eng::CanvasGroup>();
  if (eng::CanvasGroup* cg = canvasGroup.get()) cg->setAlpha(0);
}

void VXUICanvasGroupFadeIn::update() {
  eng::CanvasGroup* cg = canvasGroup.get();
  if (!cg) return;
  timer += eng::Time::deltaTime();
  // With time at 2, a timer of 0.5 gives alpha 0.25.
  const float alpha = time > 0 ? std::clamp(timer / time, 0.0f, 1.0f) : 1.0f;
  cg->setAlpha(alpha);
  if (alpha >= 1) eng::destroy(&cg->gameObject());
}
