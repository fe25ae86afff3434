#pragma once
// Input from SDL2: keys (by physical position), mouse, touch fingers and joysticks with hot-plug. The
// window calls handleEvent for every SDL event it pumps; the changes reach the input system at the
// start of the next frame (InputSystem::post), so events pumped between frames all count for that
// frame.
//
// Coordinates: SDL's window points with y down become screen pixels with y up, scaled to the drawable
// size kept in Screen. Fingers get pointer ids from 1 up (the lowest free one), since 0 is the mouse;
// touch-synthesised mouse events are ignored so that a finger is not reported twice.

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"

union SDL_Event;
struct _SDL_Joystick;

namespace eng {

class SdlInputBackend : public InputBackend {
 public:
  // `input` must outlive this backend (it normally owns it).
  explicit SdlInputBackend(InputSystem& input);
  ~SdlInputBackend() override;
  SdlInputBackend(const SdlInputBackend&) = delete;
  SdlInputBackend& operator=(const SdlInputBackend&) = delete;

  // Starts SDL's joystick subsystem; SDL then reports every controller already connected as added.
  // False (logged) when SDL refuses.
  bool initJoysticks();

  // True when the event was input and has been taken; window, quit and other events give false and
  // are the caller's to handle. Losing keyboard focus releases every key (and gives false).
  bool handleEvent(const SDL_Event& e);

  void update(InputSystem&) override {}

  // The key at an SDL scancode's position; None for positions the game has no key for.
  static KeyCode keyFromScancode(int scancode);
  int openJoystickCount() const { return static_cast<int>(joysticks_.size()); }

 private:
  Vector2 toScreen(std::uint32_t windowId, float x, float y) const;
  Vector2 fingerToScreen(float x, float y) const;
  int pointerIdFor(std::int64_t fingerId, bool create);
  void openJoystick(int deviceIndex);
  void closeJoystick(std::int32_t instanceId);

  InputSystem& input_;
  std::map<std::int64_t, int> fingers_;            // SDL finger id -> pointer id
  std::map<std::int32_t, _SDL_Joystick*> joysticks_;  // instance id -> open joystick
  bool startedJoysticks_ = false;
};

}  // namespace eng
