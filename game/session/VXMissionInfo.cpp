/*
 * Clears the static checkpoint count that mission triggers raise and checkpoint steps compare
 * against.
 */
#include "game/session/VXMissionInfo.h"

void VXMissionInfo::awake() { VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 0; }
