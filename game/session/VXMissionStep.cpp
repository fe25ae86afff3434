/*
 * Keeps the state through which runner and step communicate: begin sets RUNNING, update passes
 * frames to customUpdate, and finishThisStep sets what finish() reports.
 */
#include "game/session/VXMissionStep.h"

#include "engine/scene/GameObject.h"
#include "game/session/VXMissionController.h"

bool VXMissionStep::finish() { return stepState == STATE::FINISHED; }

void VXMissionStep::begin(VXMissionController& controller) {
  missionControl = controller;
  // Must precede customBegin, which may already finish the step; set afterwards it would overwrite
  // FINISHED and stall the chain.
  stepState = STATE::RUNNING;
  gameObject().setActive(true);
  customBegin();
}

void VXMissionStep::finishThisStep() {
  stepState = STATE::FINISHED;
  gameObject().setActive(false);
}

void VXMissionStep::update() {
  if (stepState == STATE::RUNNING) customUpdate();
}
