/*
 * Each frame hands the counter's fields to the shared text updater.
 */
#include "game/session/VXUIRingChase.h"

#include "game/session/VXUIMissionCounterText.h"

void VXUIRingChase::update() { updateMissionCounterText(qtde, sufix, textCheckpoints.get()); }
