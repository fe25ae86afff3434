/*
 * Runs a mission as a chain of steps driven by a small state machine. startAfterDelay picks the
 * first step and beginStep activates it; from then on update polls it, hides it once finished,
 * waits out the breath and follows nextStep. The order lives in the nextStep links; lstSteps
 * serves to hide the step objects and to supply a default start.
 */
#include "game/session/VXMissionController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/session/VXMissionFailed.h"
#include "game/shell/VX_STATICS.h"

void VXMissionController::start() {
  aeromodelo = eng::findObjectOfType<VXAeromodeloInterface>();
  invoke("startAfterDelay", timeToStart, [this] { startAfterDelay(); });
}

void VXMissionController::startAfterDelay() {
  lstSteps.clear();
  for (VXMissionStep* found : getComponentsInChildren<VXMissionStep>()) lstSteps.emplace_back(found);
  for (const auto& s : lstSteps) s->gameObject().setActive(false);
  missionState = MISSION_STATE::WAITING;
  // executeFirst wins even if it is not in lstSteps, since beginStep activates whatever step it is
  // given.
  VXMissionStep* first = executeFirst ? executeFirst.get() : (lstSteps.empty() ? nullptr : lstSteps.front().get());
  started = true;
  // A chain without a first step is a dead end like a last step's: the runner rests in END.
  if (!first) {
    eng::log::error("[VXMissionController|startAfterDelay] " + gameObject().name() +
                    " has no first step; the mission ends here.");
    missionState = MISSION_STATE::END;
    return;
  }
  beginStep(*first);
}

void VXMissionController::beginStep(VXMissionStep& next) {
  step = next;
  // Needed when the call comes from the BREATH branch: without it update would go on counting the
  // breath instead of polling the new step.
  missionState = MISSION_STATE::WAITING;
  next.stepState = VXMissionStep::STATE::WAITING;
  next.gameObject().setActive(true);
  eng::log::info("Mission step: " + next.gameObject().name());
  next.begin(*this);
}

void VXMissionController::update() {
  if (!started) return;
  switch (missionState) {
    case MISSION_STATE::WAITING:
      if (step && step->finish()) {
        time = 0;
        step->gameObject().setActive(false);
        missionState = MISSION_STATE::BREATH;
      }
      break;
    case MISSION_STATE::BREATH:
      time += eng::Time::deltaTime();
      // At 0.1 s a frame the timer reads 0.1, 0.2, 0.3, so the next step begins on the third frame
      // of the breath.
      if (time > kBreathSeconds) {
        time = 0;
        if (VXMissionStep* next = step ? step->nextStep.get() : nullptr)
          beginStep(*next);
        else
          missionState = MISSION_STATE::END;
      }
      break;
    case MISSION_STATE::END:
      break;
  }
}

void VXMissionController::failMission() {
  if (eng::GameObject* screen = VX_STATICS::instantiateAtZero(kFailedCanvas))
    if (auto* failed = screen->getComponent<VXMissionFailed>()) failed->reason = "mission stopped";
  gameObject().setActive(false);
}
