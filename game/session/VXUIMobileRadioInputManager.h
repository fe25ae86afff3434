#pragma once
// The pair of on-screen sticks, configured for the stored transmitter mode: the throttle axis (the
// right stick's vertical axis in modes 1 and 3, the left stick's in modes 2 and 4) holds where it is
// released, every other axis springs back. The flight HUD finds this component by type to hide and
// show the sticks.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

class Joystick3DDisplay;

class VXUIMobileRadioInputManager : public eng::Behaviour {
 public:
  // Both sticks' image size in canvas units, whatever the mode.
  static constexpr eng::Vector2 kStickSize{480, 480};

  eng::Ref<Joystick3DDisplay> joystickLeft;
  eng::Ref<Joystick3DDisplay> joystickRight;

  // Configures the pair, then activates both sticks' objects.
  void start() override;
  // Loads the stored mode into the statics and sets which axes spring back; a mode outside 1..4
  // leaves the spring-back as it was. The sticks' values stay until the next touch.
  void UpdateJoystickMode();

  std::string typeName() const override { return "VXUIMobileRadioInputManager"; }
};
