#pragma once
// Brings up the HUD panel of the mission's category (from the VXMissionInfo on this object or its
// nearest ancestor) with its counter suffix "/" + qtdeCheckpoints, and for stunts the target maneuver.
// While the calibration panel is open the panel is left for the HUD to show when calibration closes.
// Finishes at once.

#include "game/session/VXMissionStep.h"
#include "game/shell/VX_STATICS.h"

class VXMissionConfigureHUD : public VXMissionStep {
 public:
  int qtdeCheckpoints = 0;
  ManeuverType targetManeuver = ManeuverType::None;

  void customBegin() override;

  std::string typeName() const override { return "VXMissionConfigureHUD"; }
};
