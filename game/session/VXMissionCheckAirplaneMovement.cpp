/*
 * Measures straight-line displacement from a position captured once at begin, so a path that
 * circles back near the start does not count.
 */
#include "game/session/VXMissionCheckAirplaneMovement.h"

#include "engine/scene/Engine.h"

void VXMissionCheckAirplaneMovement::customBegin() {
  airplaneInterface = eng::findObjectOfType<VXAeromodeloInterface>();
  if (airplaneInterface) firstPosition = airplaneInterface->transform().position();
}

void VXMissionCheckAirplaneMovement::customUpdate() {
  if (!airplaneInterface) return;
  // Compared as squares: a move of (3, 1, 0) gives 10 and does not pass, (3, 2, 0) gives 13 and
  // does.
  if ((airplaneInterface->transform().position() - firstPosition).sqrMagnitude() > kMinSquaredDistance)
    finishThisStep();
}
