#pragma once
// Waits until the aircraft has moved more than sqrt(kMinSquaredDistance) world units from where it
// stood when the step began. Without an aircraft it never finishes.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/session/VXMissionStep.h"

class VXMissionCheckAirplaneMovement : public VXMissionStep {
 public:
  static constexpr float kMinSquaredDistance = 10;  // world units², exclusive

  eng::Ref<VXAeromodeloInterface> airplaneInterface;
  eng::Vector3 firstPosition;  // world

  void customBegin() override;
  void customUpdate() override;

  std::string typeName() const override { return "VXMissionCheckAirplaneMovement"; }
};
