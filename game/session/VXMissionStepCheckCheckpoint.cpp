/*
 * Compares a shared counter each frame with >=, so several targets collected in one frame cannot
 * jump past the goal unnoticed.
 */
#include "game/session/VXMissionStepCheckCheckpoint.h"

#include "game/shell/VX_STATICS.h"

void VXMissionStepCheckCheckpoint::customUpdate() {
  if (VX_STATICS::MISSION_CHECKPOINT_AMOUNT >= qtde) finishThisStep();
}
