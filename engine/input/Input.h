#pragma once
// What game code reads: keys, mouse, touches, controllers and named axes of the running engine. The
// state lives in the engine's InputSystem (created on first use); see InputSystem.h for when it
// changes within a frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/AxisRegistry.h"
#include "engine/input/KeyCode.h"
#include "engine/input/StickSide.h"
#include "engine/input/Touch.h"

namespace eng {

class InputSystem;

class Input {
 public:
  // Held now / pressed this frame / released this frame.
  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  // Some key or mouse button is held / was pressed this frame.
  static bool anyKey();
  static bool anyKeyDown();

  // Screen pixels, origin bottom-left.
  static Vector2 mousePosition();
  static Vector2 mouseScrollDelta();
  // 0 left, 1 right, 2 middle.
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);

  // Fingers down or lifted this frame, in the order they touched; the mouse is touch 0 while its left
  // button is held.
  static int touchCount();
  // Index 0..touchCount()-1; another index is logged and gives a default touch.
  static Touch getTouch(int index);
  static const std::vector<Touch>& touches();

  // Connected controllers in connection order; controller n of "Joy{n}Axis{m}" is entry n - 1.
  static std::vector<std::string> getJoystickNames();
  // A named axis, smoothed for keys; "Joy{n}Axis{m}" reads controller n's axis m (-1..1, 0 when
  // absent). An unknown name is logged as an error and reads 0.
  static float getAxis(std::string_view name);
  // The same without smoothing (-1, 0 or 1 for keys).
  static float getAxisRaw(std::string_view name);
  static AxisRegistry& axes();

  // The last values a scripted run gave the on-screen sticks (x, y in -1..1), and the event raised
  // with each new value.
  static Vector2 scriptedStickLeft();
  static Vector2 scriptedStickRight();
  static Event<StickSide, Vector2>& onScriptedStick();

  static InputSystem& system();
};

}  // namespace eng
