#pragma once
// The input state of the running engine: keys, mouse, touches, controllers, named axes and the values
// a scripted run feeds to the on-screen sticks. Game code reads it through Input; backends write it.
//
// Frame model: at the start of every frame (the engine's pollEvents) the transitions of the previous
// frame are cleared (keys down/up, ended touches, pointer changes), then the changes posted since the
// last frame are applied in order, then every backend's update runs, then the named axes advance by
// the unscaled frame time. Whatever is applied there is what this frame's callbacks see.
//
// Positions are screen pixels with the origin at the bottom-left corner. Pointer ids are touch finger
// ids; the mouse is pointer 0 and is also reported as touch 0 while its left button is held.

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/AxisRegistry.h"
#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerInput.h"
#include "engine/input/StickSide.h"
#include "engine/input/Touch.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class InputSystem : public EngineSystem {
 public:
  // Axes per controller, numbered 1..kMaxJoystickAxes.
  static constexpr int kMaxJoystickAxes = 20;
  static constexpr int kAutoDeviceId = -1;
  static constexpr int kMousePointerId = 0;

  InputSystem();
  ~InputSystem() override;

  // ---- backends and deferred changes ----

  template <class T>
  T& addBackend(std::unique_ptr<T> backend) {
    T& ref = *backend;
    backends_.push_back(std::move(backend));
    return ref;
  }
  template <class T>
  T* backend() const {
    for (const auto& b : backends_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  // Applied at the start of the next frame, after the previous frame's transitions are cleared: the
  // way to inject input from outside a backend's update (a window's event pump, a test).
  void post(std::function<void(InputSystem&)> change);

  // ---- changes; backends call these during their update, everyone else through post ----

  // A repeated press of a held key is ignored.
  void setKey(KeyCode key, bool down);
  void setMousePosition(Vector2 position);
  // Buttons 0..6 (0 left, 1 right, 2 middle). The left button also presses and releases touch 0.
  void setMouseButton(int button, bool down);
  void addMouseScroll(Vector2 delta);
  // A finger. False (nothing changes) for a move or release of a finger that is not down, or a
  // negative id.
  bool setPointer(int pointerId, PointerAction action, Vector2 position);
  // Connects a controller at the end of the list; returns its device id (a fresh one for kAutoDeviceId).
  int addJoystick(std::string name, int deviceId = kAutoDeviceId);
  bool removeJoystickByDevice(int deviceId);
  // The first connected controller with that name.
  bool removeJoystickByName(std::string_view name);
  // Controller number from 1 in list order, axis from 1; the value is clamped to -1..1. False when
  // either does not exist.
  bool setJoystickAxis(int joystickNumber, int axis, float value);
  bool setJoystickAxisByDevice(int deviceId, int axis, float value);
  void setScriptedStick(StickSide side, Vector2 value);
  // Focus lost: every held key and button is released, every touch canceled.
  void releaseAll();

  // ---- reading ----

  bool key(KeyCode key) const;
  bool keyDown(KeyCode key) const;
  bool keyUp(KeyCode key) const;
  bool anyKey() const { return held_.any(); }
  bool anyKeyDown() const { return down_.any(); }
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  bool mouseButton(int button) const { return key(mouseButtonKey(button)); }
  bool mouseButtonDown(int button) const { return keyDown(mouseButtonKey(button)); }
  bool mouseButtonUp(int button) const { return keyUp(mouseButtonKey(button)); }
  const std::vector<Touch>& touches() const { return touches_; }
  // This frame's pointer changes in the order they happened.
  const std::vector<PointerInput>& pointerInputs() const { return pointerInputs_; }
  std::vector<std::string> joystickNames() const;
  // 0 when the controller or axis does not exist.
  float joystickAxis(int joystickNumber, int axis) const;

  AxisRegistry& axes() { return axes_; }
  // A registered axis, else "Joy{n}Axis{m}" (0 when absent); an unknown name is logged (once per name)
  // and reads 0.
  float axis(std::string_view name, bool raw);

  Vector2 scriptedStick(StickSide side) const { return side == StickSide::Left ? stickLeft_ : stickRight_; }
  // Raised by setScriptedStick; game code copies the value to wherever its sticks are read from.
  Event<StickSide, Vector2> onScriptedStick;

  // ---- scripted runs ----

  // Screen position of the centre of the first active UI element with that object name; nullopt when
  // there is none. Installed by the UI event system while it exists.
  std::function<std::optional<Vector2>(std::string_view objectName)> uiElementLocator;
  // A scripted step that could not be carried out: logged as an error and counted; a run with failures
  // exits with a non-zero status.
  void reportFailure(std::string_view message);
  int failureCount() const { return failures_; }

  void pollEvents() override;

 private:
  struct Joystick {
    std::string name;
    int deviceId = 0;
    std::array<float, kMaxJoystickAxes> axes{};
  };

  void beginFrame();
  Touch* findTouch(int fingerId);
  void touchDown(int id, Vector2 position);
  void touchMove(int id, Vector2 position);
  void touchUp(int id, Vector2 position, TouchPhase phase);
  float rawAxis(const AxisDefinition& d) const;
  static int keyIndex(KeyCode key);

  std::vector<std::unique_ptr<InputBackend>> backends_;
  std::vector<std::function<void(InputSystem&)>> pending_;

  std::bitset<kKeyCodeCount> held_;
  std::bitset<kKeyCodeCount> down_;
  std::bitset<kKeyCodeCount> up_;
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  Vector2 scroll_;
  std::vector<Touch> touches_;
  std::vector<PointerInput> pointerInputs_;
  std::vector<Joystick> joysticks_;
  int nextAutoDevice_ = 1 << 20;
  AxisRegistry axes_;
  std::set<std::string, std::less<>> unknownAxesLogged_;
  Vector2 stickLeft_;
  Vector2 stickRight_;
  int failures_ = 0;
};

}  // namespace eng
