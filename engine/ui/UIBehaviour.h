#pragma once
// Base of the UI components. Their RectTransform tells them about changes of its rectangle, its
// children and its parent, so each component reacts at once instead of polling.

#include "engine/scene/Behaviour.h"

namespace eng {

class RectTransform;

class UIBehaviour : public Behaviour {
 public:
  // Gives the object a RectTransform if it has none.
  void awake() override;

  // The object's RectTransform (it gets one on first use).
  RectTransform& rectTransform() const;

  // The rectangle changed size or pivot.
  virtual void onRectTransformDimensionsChange() {}
  // A child was added, removed or reordered.
  virtual void onTransformChildrenChanged() {}
  // The object moved under another parent.
  virtual void onTransformParentChanged() {}

  // Enabled, and its object active: in a loaded scene as the engine sees it, in a tree still under
  // construction by the active flags of the object and its ancestors.
  bool isActiveForLayout() const;
};

}  // namespace eng
