/*
 * Looks the countdown up once at begin, so one placed later is not picked up, then polls its
 * finished flag.
 */
#include "game/session/VXMissionStepTimerCheckFinish.h"

#include "engine/scene/Engine.h"

void VXMissionStepTimerCheckFinish::customBegin() { missionTimer = eng::findObjectOfType<VXUIMissionTimer>(); }

void VXMissionStepTimerCheckFinish::customUpdate() {
  if (missionTimer && missionTimer->finished) finishThisStep();
}
