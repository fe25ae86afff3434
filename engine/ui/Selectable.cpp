/*
 * Counts the pointers over and holding a control, derives one of four states from those counts and
 * the interactable flags, and tints the target graphic to match. The pointer handlers and
 * onDisable change the counts first and then recompute the look from scratch, so it never depends
 * on the previous tint.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

void Selectable::awake() {
  UIBehaviour::awake();
  if (!targetGraphic) targetGraphic = Ref<Graphic>(getComponent<Graphic>());
}

void Selectable::setInteractable(bool v) {
  interactable_ = v;
  applyTransition();
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::allowsInteraction(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order is the priority: a control held while its pointer has slid off still reads Pressed,
  // and a disabled one hides both counts.
  if (!isInteractable()) return SelectionState::Disabled;
  if (pointersDown_ > 0) return SelectionState::Pressed;
  if (pointersInside_ > 0) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::applyTransition() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  g->setTint(c * colors.colorMultiplier);
}

void Selectable::onPointerDown(PointerEventData&) {
  ++pointersDown_;
  applyTransition();
}

void Selectable::onPointerUp(PointerEventData&) {
  // Stopping at 0 matters when a release arrives after onDisable cleared the count: at -1 the next
  // press would only reach 0 and not show.
  pointersDown_ = std::max(0, pointersDown_ - 1);
  applyTransition();
}

void Selectable::onPointerEnter(PointerEventData&) {
  ++pointersInside_;
  applyTransition();
}

void Selectable::onPointerExit(PointerEventData&) {
  pointersInside_ = std::max(0, pointersInside_ - 1);
  applyTransition();
}

void Selectable::onEnable() { applyTransition(); }

void Selectable::onDisable() {
  pointersInside_ = 0;
  pointersDown_ = 0;
  applyTransition();
}

}  // namespace eng
