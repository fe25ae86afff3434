#pragma once
// Fades and switches a whole subtree: its alpha multiplies the alpha of every graphic below, and it can
// make the selectables below not interactable and the graphics below invisible to pointers. Groups
// combine down the hierarchy (alphas multiply, any "no" wins) up to a group that ignores its parents.

#include "engine/ui/UIBehaviour.h"

namespace eng {

class GameObject;

class CanvasGroup : public UIBehaviour {
 public:
  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void setAlpha(float alpha);
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the enabled groups on `object` and above it say.
  static float effectiveAlpha(const GameObject& object);
  static bool allowsInteraction(const GameObject& object);
  static bool allowsRaycasts(const GameObject& object);

  std::string typeName() const override { return "CanvasGroup"; }

 private:
  float alpha_ = 1;
};

}  // namespace eng
