/*
 * Plays the closing screen while game time stands still: start freezes the flight, update steps
 * through the fades and counts towards the menu, and missionCompleteDone records the result and
 * leaves.
 */
#include "game/session/VXUIMissionComplete.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/session/VXMissionInfo.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXGameManagerInterface.h"
#include "game/shell/VX_STATICS.h"

void VXUIMissionComplete::start() {
  eng::log::info("Mission complete: " + VXMissionInfo::presentMissionName());
  eng::Time::setTimeScale(0);
  if (auto* session = eng::findObjectOfType<VXGameManagerInterface>()) session->startFinishGameCamera();
  VX_STATICS::SUPRESS_AIRCRAFT_AUDIO = true;
}

void VXUIMissionComplete::update() {
  // start sets the time scale to 0, so scaled time would stall both the fades and the timeout.
  const float dt = eng::Time::unscaledDeltaTime();
  time += dt;
  switch (animation) {
    case ANIMATION::STEP_0:
      if (stripe) stripe->setAlpha(std::min(time, 1.0f));
      if (time >= 1) {
        // The next step counts from 0; an overshoot such as 1.02 is dropped, not carried over.
        time = 0;
        animation = ANIMATION::STEP_3;
      }
      break;
    case ANIMATION::STEP_3:
      if (painelBonus) painelBonus->setAlpha(std::min(time, 1.0f));
      if (time >= 1) {
        time = 0;
        animation = ANIMATION::STEP_4;
      }
      break;
    case ANIMATION::STEP_4:
      animation = ANIMATION::STEP_FINISH;
      break;
    default:
      break;
  }
  timeMoveToMenu += dt;
  if (timeMoveToMenu > kMoveToMenuSeconds) missionCompleteDone();
}

void VXUIMissionComplete::missionCompleteDone() {
  // The timer stays above its limit, so update keeps calling this in any later frame.
  if (done_) return;
  done_ = true;
  eng::Settings& store = eng::settings();
  // With no mission stored, the completion goes to mission 1.
  const int id = store.getInt(StoredKeys::kMissionSelected, 1);
  store.setInt(StoredKeys::missionCompleted(id), 1);
  store.save();
  eng::Time::setTimeScale(1);
  VX_STATICS::changeScene(SCENES::MENU_SCENE);
}
