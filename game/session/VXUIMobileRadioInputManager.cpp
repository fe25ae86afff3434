/*
 * Applies the stored stick mode to two stick displays. start goes through UpdateJoystickMode, so
 * the first setup and a later mode change share one path.
 */
#include "game/session/VXUIMobileRadioInputManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/shell/VX_STATICS.h"

namespace {

// A missing stick is skipped, so the other one still gets its flags.
void springBack(Joystick3DDisplay* stick, bool upDown, bool leftRight) {
  if (!stick) return;
  stick->backToZeroUpDown = upDown;
  stick->backToZeroLeftRight = leftRight;
}

}  // namespace

void VXUIMobileRadioInputManager::start() {
  // Configured before activation, so the sticks' objects are switched on with flags and size
  // already set.
  UpdateJoystickMode();
  if (Joystick3DDisplay* left = joystickLeft.get()) left->gameObject().setActive(true);
  if (Joystick3DDisplay* right = joystickRight.get()) right->gameObject().setActive(true);
}

void VXUIMobileRadioInputManager::UpdateJoystickMode() {
  VX_STATICS::JOYSTICK_MODE_SELECTED = VX_STATICS::storedJoystickMode();
  Joystick3DDisplay* left = joystickLeft.get();
  Joystick3DDisplay* right = joystickRight.get();
  switch (VX_STATICS::JOYSTICK_MODE_SELECTED) {
    case JOYSTICK_MODE::MODE_1:
    case JOYSTICK_MODE::MODE_3:
      springBack(left, true, true);
      // In mode 1 the right stick gets false, true: up-down stays put, left-right recentres.
      springBack(right, false, true);
      break;
    case JOYSTICK_MODE::MODE_2:
    case JOYSTICK_MODE::MODE_4:
      springBack(left, false, true);
      springBack(right, true, true);
      break;
  }
  if (left) left->size = kStickSize;
  if (right) right->size = kStickSize;
}
