#pragma once
// The flight HUD's panels and labels as cameras, mission steps, the aircraft and the session driver
// reach them. Every field is scene data. The contract calls updateCustom each frame, also for
// subclasses that never override update.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class VXUIGameCanvasInterface : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> painelPause;
  eng::Ref<eng::GameObject> painelRadioConfig;
  eng::Ref<eng::GameObject> painelWindConfig;
  eng::Ref<eng::GameObject> painelCameraHUD;
  eng::Ref<eng::GameObject> painelMinimapa;
  eng::Ref<eng::GameObject> painelSTUNT;
  eng::Ref<eng::GameObject> painelBALLONS;
  eng::Ref<eng::GameObject> painelAEROBATICS;
  eng::Ref<eng::GameObject> painelCalibrationCanvas;
  eng::Ref<eng::GameObject> painelKeyboardBindings;
  eng::Ref<eng::GameObject> painelRING_CHASE;
  eng::Ref<eng::GameObject> painelSTUNT_HELP;
  // The panel to bring back after a dialog.
  eng::Ref<eng::GameObject> recoverLastPainel;
  eng::Ref<eng::Text> cameraLabel;
  eng::Ref<eng::CanvasGroup> retryButton;

  virtual void updateCustom() {}
  // Shows the display name of a maneuver just flown (the HUD fades it in, holds it and fades it out).
  virtual void setManouverName(const std::string& name) { (void)name; }

  void update() override;
  void enableRetryButton();
  void updateCameraName(const std::string& name);
};
