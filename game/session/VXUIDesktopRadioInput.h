#pragma once
// The flat stick indicator of desktop builds, shown instead of the on-screen sticks: two dots that
// follow the sticks as the input module last published them.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

class VXUIDesktopRadioInput : public eng::Behaviour {
 public:
  // Canvas units a dot moves from its anchor for a full stick deflection.
  static constexpr float kDotTravel = 45;

  eng::Ref<eng::RectTransform> circleLeft;
  eng::Ref<eng::RectTransform> circleRight;
  // The objects that make up the indicator.
  std::vector<eng::Ref<eng::GameObject>> lstObjects;

  // Each dot keeps its own depth.
  void update() override;
  void showObjects(bool show);

  std::string typeName() const override { return "VXUIDesktopRadioInput"; }
};
