/*
 * Picks one of four HUD panels by mission category and prepares its counter before the panel is
 * shown. All four are hidden first, so a panel left over from another category does not stay up.
 * The chosen one is then either activated or handed to the canvas for later. A missing canvas,
 * info, panel or counter skips only the work that needs it, and the step still finishes.
 */
#include "game/session/VXMissionConfigureHUD.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/session/VXMissionInfo.h"
#include "game/shell/VXUIAerobaticsInterface.h"
#include "game/shell/VXUIBallonPopInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"
#include "game/shell/VXUIManeuverDebugInterface.h"
#include "game/shell/VXUIRingChaseInterface.h"

namespace {

using CATEGORY = VX_STATICS::MISSION_CATEGORY_TYPE;

void hide(const eng::Ref<eng::GameObject>& panel) {
  if (panel) panel->setActive(false);
}

// Used after the panels have been hidden, so the search has to reach components on inactive
// objects, hence the true.
template <class Counter>
Counter* counterOn(eng::GameObject& panel) {
  return panel.getComponentInChildren<Counter>(true);
}

}  // namespace

void VXMissionConfigureHUD::customBegin() {
  const VXMissionInfo* info = getComponentInParent<VXMissionInfo>(true);
  VXUIGameCanvasInterface* canvas = eng::findObjectOfType<VXUIGameCanvasInterface>();
  if (!info) eng::log::error("[VXMissionConfigureHUD|customBegin] " + gameObject().name() + " has no mission info");
  if (canvas && info) {
    hide(canvas->painelSTUNT);
    hide(canvas->painelBALLONS);
    hide(canvas->painelAEROBATICS);
    hide(canvas->painelRING_CHASE);
    // With qtdeCheckpoints 5 the suffix is "/5", so an amount of 2 reads 2/5.
    const std::string sufix = "/" + std::to_string(qtdeCheckpoints);
    eng::GameObject* panel = nullptr;
    switch (info->category) {
      case CATEGORY::BALLONS:
        panel = canvas->painelBALLONS.get();
        if (panel)
          if (auto* counter = counterOn<VXUIBallonPopInterface>(*panel)) counter->sufix = sufix;
        break;
      case CATEGORY::AEROBATICS:
        panel = canvas->painelAEROBATICS.get();
        if (panel)
          if (auto* counter = counterOn<VXUIAerobaticsInterface>(*panel)) counter->sufix = sufix;
        break;
      case CATEGORY::STUNT:
        panel = canvas->painelSTUNT.get();
        if (panel)
          if (auto* stunts = counterOn<VXUIManeuverDebugInterface>(*panel)) {
            stunts->changeManeuver(targetManeuver);
            stunts->sufix = sufix;
          }
        break;
      case CATEGORY::RING_CHASE:
        panel = canvas->painelRING_CHASE.get();
        if (panel)
          if (auto* counter = counterOn<VXUIRingChaseInterface>(*panel)) counter->sufix = sufix;
        break;
      // NONE ends here with panel still null, so all the category panels stay hidden.
      default:
        break;
    }
    if (panel) {
      // While calibration is open the chosen panel stays inactive and is only recorded in
      // recoverLastPainel.
      if (canvas->painelCalibrationCanvas && canvas->painelCalibrationCanvas->activeSelf())
        canvas->recoverLastPainel = *panel;
      else
        panel->setActive(true);
    }
  }
  // Outside the condition, so a scene without a canvas or mission info cannot hold up the chain.
  finishThisStep();
}
