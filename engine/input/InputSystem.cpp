/*
 * Gathers one frame's input from posted changes and backends into a shared state of held keys,
 * mouse, touches and controllers, then answers queries from that state. pollEvents drives the
 * frame: it clears last frame's transitions, runs the posted changes, lets the backends write
 * through the setters, and advances the named axes last. Presses and releases are kept apart from
 * the held state and last until the next beginFrame. The left mouse button and the pointers passed
 * to setPointer share one touch list and one list of pointer inputs, so both paths must keep the
 * two in step.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// "Joy{n}Axis{m}" with n, m >= 1.
bool parseJoystickAxisName(std::string_view name, int& joystick, int& axis) {
  // Reads a decimal number from the front of s and removes it. The loop stops once v reaches
  // 100000, so v stays below 1000000 and cannot overflow however many digits follow; values of
  // 100000 and up are then refused.
  auto number = [](std::string_view& s, int& out) {
    std::size_t i = 0;
    long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && v < 100000) v = v * 10 + (s[i++] - '0');
    if (i == 0 || v < 1 || v >= 100000) return false;
    out = static_cast<int>(v);
    s.remove_prefix(i);
    return true;
  };
  if (!name.starts_with("Joy")) return false;
  name.remove_prefix(3);
  if (!number(name, joystick) || !name.starts_with("Axis")) return false;
  name.remove_prefix(4);
  // Nothing may follow the axis number: "Joy2Axis5" gives 2 and 5, while "Joy2Axis5x" fails.
  return number(name, axis) && name.empty();
}

}  // namespace

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

// Gives -1 for code 0 and for codes outside the table, so callers can test the result before
// indexing the bitsets.
int InputSystem::keyIndex(KeyCode key) {
  const int i = static_cast<int>(key);
  return i > 0 && i < kKeyCodeCount ? i : -1;
}

// The change does not run here but in the next pollEvents, before the backends.
void InputSystem::post(std::function<void(InputSystem&)> change) { pending_.push_back(std::move(change)); }

// ---- frame ----

void InputSystem::beginFrame() {
  down_.reset();
  up_.reset();
  mouseDelta_ = {};
  scroll_ = {};
  pointerInputs_.clear();
  // Finished touches must go before the loop below, which would turn their phase into Stationary
  // and leave them in the list for good.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void InputSystem::pollEvents() {
  beginFrame();
  // A change may post further changes; those wait for the next frame.
  std::vector<std::function<void(InputSystem&)>> pending = std::move(pending_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before the changes
  // run and possibly post more.
  pending_.clear();
  for (auto& change : pending) guarded("a posted input change", [&] { change(*this); });
  for (auto& b : backends_) guarded("an input backend", [&] { b->update(*this); });
  // Runs after the backends because rawAxis reads the keys and mouse motion they have just set.
  // Unscaled time keeps the smoothing going when timeScale is 0.
  axes_.update([this](const AxisDefinition& d) { return rawAxis(d); }, Time::unscaledDeltaTime());
}

// ---- keys and mouse ----

void InputSystem::setKey(KeyCode key, bool down) {
  const int i = keyIndex(key);
  if (i < 0) return;
  const auto bit = static_cast<std::size_t>(i);
  // A repeated report of the same state is dropped, so a held key counts as pressed in its first
  // frame only. A press and release within one frame sets both transition bits and leaves the key
  // not held.
  if (down == held_.test(bit)) return;
  held_.set(bit, down);
  (down ? down_ : up_).set(bit);
}

void InputSystem::setMousePosition(Vector2 position) {
  // Compared by component because Vector2's == treats points less than about 1e-5 apart as equal.
  if (position.x == mousePosition_.x && position.y == mousePosition_.y) return;
  // Sums all moves of the frame: x going 10, 13, 18 gives a delta of 8.
  mouseDelta_ += position - mousePosition_;
  mousePosition_ = position;
  pointerInputs_.push_back(PointerInput{kMousePointerId, PointerAction::Move, position, true});
  if (mouseButton(0)) touchMove(kMousePointerId, position);
}

void InputSystem::setMouseButton(int button, bool down) {
  const KeyCode key = mouseButtonKey(button);
  if (key == KeyCode::None || mouseButton(button) == down) return;
  setKey(key, down);
  // Other buttons act as keys only; the left one also produces pointer inputs and a touch.
  if (button != 0) return;
  pointerInputs_.push_back(
      PointerInput{kMousePointerId, down ? PointerAction::Down : PointerAction::Up, mousePosition_, true});
  if (down)
    touchDown(kMousePointerId, mousePosition_);
  else
    touchUp(kMousePointerId, mousePosition_, TouchPhase::Ended);
}

void InputSystem::addMouseScroll(Vector2 delta) { scroll_ += delta; }

bool InputSystem::key(KeyCode key) const {
  const int i = keyIndex(key);
  return i >= 0 && held_.test(static_cast<std::size_t>(i));
}
bool InputSystem::keyDown(KeyCode key) const {
  const int i = keyIndex(key);
  return i >= 0 && down_.test(static_cast<std::size_t>(i));
}
bool InputSystem::keyUp(KeyCode key) const {
  const int i = keyIndex(key);
  return i >= 0 && up_.test(static_cast<std::size_t>(i));
}

// ---- touches ----

Touch* InputSystem::findTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputSystem::touchDown(int id, Vector2 position) {
  if (Touch* t = findTouch(id)) {
    // Released and pressed again within one frame: the new press wins.
    t->phase = TouchPhase::Began;
    // Replaces the delta instead of adding to it, so motion from the earlier press is not counted
    // except as the jump to the new position.
    t->deltaPosition = position - t->position;
    t->position = position;
    return;
  }
  touches_.push_back(Touch{id, position, {}, TouchPhase::Began, 1});
}

void InputSystem::touchMove(int id, Vector2 position) {
  Touch* t = findTouch(id);
  if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  // A touch that began this frame keeps Began even when it also moves, so its start stays visible
  // to readers.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

// The touch stays listed with its final phase until the next beginFrame, which lets game code see
// the release.
void InputSystem::touchUp(int id, Vector2 position, TouchPhase phase) {
  Touch* t = findTouch(id);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  t->phase = phase;
}

// Returns false and records nothing for a negative id, or for a Move or Up of a pointer that is
// not down. A Down is accepted even when the pointer is already down and restarts its touch.
bool InputSystem::setPointer(int pointerId, PointerAction action, Vector2 position) {
  if (pointerId < 0) return false;
  Touch* t = findTouch(pointerId);
  const bool isDown = t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
  switch (action) {
    case PointerAction::Down:
      touchDown(pointerId, position);
      break;
    case PointerAction::Move:
      if (!isDown) return false;
      touchMove(pointerId, position);
      break;
    case PointerAction::Up:
      if (!isDown) return false;
      touchUp(pointerId, position, TouchPhase::Ended);
      break;
  }
  pointerInputs_.push_back(PointerInput{pointerId, action, position, false});
  return true;
}

void InputSystem::releaseAll() {
  // Done by hand rather than through setMouseButton, which would mark the touch Ended instead of
  // Canceled. It must precede the key loop, which would release Mouse0 without a pointer input.
  if (mouseButton(0)) {
    setKey(KeyCode::Mouse0, false);
    pointerInputs_.push_back(PointerInput{kMousePointerId, PointerAction::Up, mousePosition_, true, true});
    touchUp(kMousePointerId, mousePosition_, TouchPhase::Canceled);
  }
  for (int b = 1; b < kMouseButtonCount; ++b) setMouseButton(b, false);
  for (int k = 1; k < kKeyCodeCount; ++k) setKey(static_cast<KeyCode>(k), false);
  for (Touch& t : touches_) {
    // Also skips the mouse touch canceled above, which would otherwise get a second Up.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Canceled;
    pointerInputs_.push_back(PointerInput{t.fingerId, PointerAction::Up, t.position, false, true});
  }
  axes_.resetValues();
}

// ---- controllers ----

int InputSystem::addJoystick(std::string name, int deviceId) {
  if (deviceId == kAutoDeviceId) deviceId = nextAutoDevice_++;
  joysticks_.push_back(Joystick{std::move(name), deviceId, {}});
  return deviceId;
}

bool InputSystem::removeJoystickByDevice(int deviceId) {
  auto it = std::find_if(joysticks_.begin(), joysticks_.end(), [&](const Joystick& j) { return j.deviceId == deviceId; });
  if (it == joysticks_.end()) return false;
  // Later controllers move down one number: after the first of three is removed, "Joy2Axis1" reads
  // what was controller 3.
  joysticks_.erase(it);
  return true;
}

bool InputSystem::removeJoystickByName(std::string_view name) {
  auto it = std::find_if(joysticks_.begin(), joysticks_.end(), [&](const Joystick& j) { return j.name == name; });
  if (it == joysticks_.end()) return false;
  joysticks_.erase(it);
  return true;
}

bool InputSystem::setJoystickAxis(int joystickNumber, int axis, float value) {
  if (joystickNumber < 1 || joystickNumber > static_cast<int>(joysticks_.size())) return false;
  if (axis < 1 || axis > kMaxJoystickAxes) return false;
  // Numbers count from 1, the arrays from 0. NaN and infinities are stored as 0, not clamped to an
  // end of the range.
  joysticks_[static_cast<std::size_t>(joystickNumber - 1)].axes[static_cast<std::size_t>(axis - 1)] =
      std::isfinite(value) ? math::clamp(value, -1.0f, 1.0f) : 0.0f;
  return true;
}

// Looks up the current number on each call, so a device id stays usable when removals renumber the
// controllers.
bool InputSystem::setJoystickAxisByDevice(int deviceId, int axis, float value) {
  for (std::size_t i = 0; i < joysticks_.size(); ++i)
    if (joysticks_[i].deviceId == deviceId) return setJoystickAxis(static_cast<int>(i) + 1, axis, value);
  return false;
}

std::vector<std::string> InputSystem::joystickNames() const {
  std::vector<std::string> out;
  out.reserve(joysticks_.size());
  for (const Joystick& j : joysticks_) out.push_back(j.name);
  return out;
}

float InputSystem::joystickAxis(int joystickNumber, int axis) const {
  if (joystickNumber < 1 || joystickNumber > static_cast<int>(joysticks_.size())) return 0;
  if (axis < 1 || axis > kMaxJoystickAxes) return 0;
  return joysticks_[static_cast<std::size_t>(joystickNumber - 1)].axes[static_cast<std::size_t>(axis - 1)];
}

// ---- axes ----

float InputSystem::rawAxis(const AxisDefinition& d) const {
  float v = 0;
  switch (d.type) {
    case AxisType::KeyOrMouseButton:
      // Opposite keys held together cancel to 0; a main and an alternative key for the same
      // direction still count as 1.
      v = ((key(d.positiveKey) || key(d.altPositiveKey)) ? 1.0f : 0.0f) -
          ((key(d.negativeKey) || key(d.altNegativeKey)) ? 1.0f : 0.0f);
      break;
    case AxisType::MouseMovement:
      v = d.axis == 1 ? mouseDelta_.x : d.axis == 2 ? mouseDelta_.y : d.axis == 3 ? scroll_.y : 0.0f;
      v *= d.sensitivity;
      break;
    case AxisType::JoystickAxis:
      if (d.joystick > 0) {
        v = joystickAxis(d.joystick, d.axis);
      } else {
        for (int j = 1; j <= static_cast<int>(joysticks_.size()); ++j) {
          const float a = joystickAxis(j, d.axis);
          // The strict comparison lets the lower-numbered controller win a tie: -0.5 then 0.5
          // gives -0.5.
          if (std::fabs(a) > std::fabs(v)) v = a;
        }
      }
      break;
  }
  // The dead zone applies after the mouse sensitivity: a motion of 0.01 times 0.05 is 0.0005,
  // which a dead value of 0.001 turns into 0.
  if (std::fabs(v) < d.dead) v = 0;
  return d.invert ? -v : v;
}

// Registered definitions come first, so one named "Joy1Axis1" hides the direct controller reading.
// The direct form ignores `raw`, since it is never smoothed, and reads 0 without an error when
// that controller is absent.
float InputSystem::axis(std::string_view name, bool raw) {
  if (auto v = axes_.value(name, raw)) return *v;
  int joystick = 0;
  int axisNumber = 0;
  if (parseJoystickAxisName(name, joystick, axisNumber)) return joystickAxis(joystick, axisNumber);
  // The insert succeeds once per name, so an axis polled every frame logs a single error.
  if (unknownAxesLogged_.insert(std::string(name)).second)
    log::error("Input: there is no input axis named \"" + std::string(name) + "\"");
  return 0;
}

// ---- scripted runs ----

void InputSystem::setScriptedStick(StickSide side, Vector2 value) {
  (side == StickSide::Left ? stickLeft_ : stickRight_) = value;
  // Raised after the value is stored, so a listener that reads the stick sees the new one.
  onScriptedStick.invoke(side, value);
}

void InputSystem::reportFailure(std::string_view message) {
  ++failures_;
  log::error(message);
}

}  // namespace eng
