/*
 * Passes its last amount, suffix and text to the shared counter routine every frame.
 */
#include "game/session/VXUIAerobatics.h"

#include "game/session/VXUIMissionCounterText.h"

void VXUIAerobatics::update() { updateMissionCounterText(qtde, sufix, textCheckpoints.get()); }
