#include "game/session/VXUICanvasGroupFadeOut.h"

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void VXUICanvasGroupFadeOut::start() {
  if (!canvasGroup) canvasGroup = gameObject().getComponent<eng::CanvasGroup>();
}

void VXUICanvasGroupFadeOut::update() {
  eng::CanvasGroup* cg = canvasGroup.get();
  if (!cg) return;
  // The group clamps at 0, so the test below sees the end of the fade.
  cg->setAlpha(cg->alpha() - eng::Time::deltaTime() * speed);
  if (cg->alpha() <= 0) eng::destroy(&cg->gameObject());
}
