/*
 * Each frame hands its remembered amount, suffix and text element to the shared counter routine.
 */
#include "game/session/VXUIBallonPop.h"

#include "game/session/VXUIMissionCounterText.h"

void VXUIBallonPop::update() { updateMissionCounterText(qtde, sufix, textQtde.get()); }
