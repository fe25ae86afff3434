#pragma once
// The HUD's row of aircraft buttons (gear, smoke, flaps). The aircraft says which it can use when its
// flight starts; the row shrinks to the buttons shown, kButtonWidth canvas units each.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/VXUIControlPanelInterface.h"

class VXUIControlPanel : public VXUIControlPanelInterface {
 public:
  static constexpr float kButtonWidth = 200;

  eng::Ref<eng::RectTransform> myRect;
  // Each carries its button component (VXUIPlaneGear, VXUIPlaneSmoke, VXUIPlaneFlap).
  eng::Ref<eng::GameObject> objGear;
  eng::Ref<eng::GameObject> objSmoke;
  eng::Ref<eng::GameObject> objFlap;

  void updateButtons(bool hasSmoke, bool hasGear, bool hasFlap) override;

  std::string typeName() const override { return "VXUIControlPanel"; }
};
