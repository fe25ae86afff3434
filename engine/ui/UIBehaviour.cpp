/*
 * Ensures a UI component's object has a RectTransform, and answers the layout question from the
 * component's own flag before the object's state.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UIBehaviour::awake() { gameObject().useTransform<RectTransform>(); }

RectTransform& UIBehaviour::rectTransform() const { return gameObject().useTransform<RectTransform>(); }

bool UIBehaviour::isActiveForLayout() const {
  if (!enabled()) return false;
  return RectTransform::activeForLayout(gameObject());
}

}  // namespace eng
