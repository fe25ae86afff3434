#pragma once
// One named input axis ("Horizontal", "Mouse X", a game's throttle), built from keys, the mouse or a
// controller axis. Several definitions may share a name; the axis then reads the one with the largest
// magnitude, so a keyboard and a controller can drive the same axis.

#include <string>

#include "engine/input/KeyCode.h"

namespace eng {

enum class AxisType {
  KeyOrMouseButton,  // -1, 0 or +1 from the keys, smoothed by sensitivity and gravity
  MouseMovement,     // the mouse's motion this frame in pixels times sensitivity; axis 1 = x, 2 = y, 3 = wheel
  JoystickAxis,      // a controller axis, -1..1
};

struct AxisDefinition {
  std::string name;
  AxisType type = AxisType::KeyOrMouseButton;
  KeyCode negativeKey = KeyCode::None;
  KeyCode positiveKey = KeyCode::None;
  KeyCode altNegativeKey = KeyCode::None;
  KeyCode altPositiveKey = KeyCode::None;
  // Keys: units per second the value falls back to 0 once no key is held.
  float gravity = 3;
  // Keys: units per second the value moves toward the held direction (0: at once).
  // Mouse: the multiplier of the motion.
  float sensitivity = 3;
  // Raw values of a smaller magnitude read as 0.
  float dead = 0.001f;
  // Keys: pressing the opposite direction first drops the value to 0.
  bool snap = true;
  bool invert = false;
  // Joystick axes: 0 = any controller (the one giving the largest value), n = the n-th connected
  // controller in getJoystickNames() order, from 1.
  int joystick = 0;
  // Joystick axis number from 1, or the mouse axis (1 x, 2 y, 3 wheel).
  int axis = 1;
};

}  // namespace eng
