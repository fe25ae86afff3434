/*
 * Plays the failure screen as a timed sequence while the game stands still. awake hides both
 * groups, start freezes the game, and update walks myAnimation through its steps; the two button
 * handlers let time run again and change the scene.
 */
#include "game/session/VXMissionFailed.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/session/VXMissionInfo.h"
#include "game/shell/VXGameManagerInterface.h"
#include "game/shell/VX_STATICS.h"

void VXMissionFailed::awake() {
  if (stripe) stripe->setAlpha(0);
  if (painelBonus) painelBonus->setAlpha(0);
}

void VXMissionFailed::start() {
  eng::log::info("Mission failed: " + VXMissionInfo::presentMissionName() + " (" + reason + ")");
  eng::Time::setTimeScale(0);
  if (auto* session = eng::findObjectOfType<VXGameManagerInterface>()) session->startFinishGameCamera();
  VX_STATICS::SUPRESS_AIRCRAFT_AUDIO = true;
}

void VXMissionFailed::update() {
  // start sets the time scale to 0, so scaled time would never advance the fades.
  time += eng::Time::unscaledDeltaTime();
  switch (myAnimation) {
    case ANIMATION::STEP_0:
      // At 1.02 s the alpha is held at 1 and the step ends; the reset drops the surplus 0.02 s.
      if (stripe) stripe->setAlpha(std::min(time, 1.0f));
      if (time >= 1) {
        myAnimation = ANIMATION::STEP_1;
        time = 0;
      }
      break;
    case ANIMATION::STEP_1:
      if (time > kPauseSeconds) {
        myAnimation = ANIMATION::STEP_2;
        time = 0;
      }
      break;
    case ANIMATION::STEP_2:
      if (painelBonus) painelBonus->setAlpha(std::min(time, 1.0f));
      if (time >= 1) {
        myAnimation = ANIMATION::STEP_FINISH;
        time = 0;
      }
      break;
    default:
      break;
  }
}

void VXMissionFailed::onRestartPressed() {
  // Undoes the freeze made in start before asking for the scene.
  eng::Time::setTimeScale(1);
  VX_STATICS::changeScene(VX_STATICS::getPresentScene());
}

void VXMissionFailed::onMainMenuPressed() {
  eng::Time::setTimeScale(1);
  VX_STATICS::changeScene(SCENES::MENU_SCENE);
}
