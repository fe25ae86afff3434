/*
 * Merges the two sticks with the held keys into throttle, pitch, roll and yaw commands, once per
 * call of SetInput. Each axis goes from the stick mode's mapping, through the keyboard offset and
 * a clamp, to an exponential curve blended from two tables built at start-up. Key flags and
 * keyboard offsets persist between frames, so readKeys has to run before updateKeyboard, and both
 * before the sums. The spooled engine throttle comes last because it follows the finished command.
 */
#include "game/flight/AirplaneInputAxes.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/input/Input.h"
#include "game/shell/VX_STATICS.h"

namespace Ventrix {

namespace math = eng::math;
using eng::KeyCode;

namespace {

// The entries at both ends come out as exactly 0 and 1, so every blend of the two tables keeps
// zero and full travel fixed. At half travel the low table gives about 0.1 and the high one about
// 0.9.
std::array<float, AirplaneInputAxes::LUT_SIZE> makeTable(bool high) {
  std::array<float, AirplaneInputAxes::LUT_SIZE> table{};
  for (int i = 0; i < AirplaneInputAxes::LUT_SIZE; ++i) {
    const double u = i / 255.0;
    const double v = high ? 1.0 - std::pow(1.0 - u, double{AirplaneInputAxes::P})
                          : std::pow(u, double{AirplaneInputAxes::P});
    table[static_cast<std::size_t>(i)] = static_cast<float>(v);
  }
  return table;
}

bool anyDown(KeyCode a, KeyCode b) { return eng::Input::getKeyDown(a) || eng::Input::getKeyDown(b); }
bool anyUp(KeyCode a, KeyCode b) { return eng::Input::getKeyUp(a) || eng::Input::getKeyUp(b); }

// Works from press and release events, so the flag must persist between frames. The release is
// tested last: a press and release within one frame leaves the flag false.
void follow(bool& flag, KeyCode a, KeyCode b) {
  if (anyDown(a, b)) flag = true;
  if (anyUp(a, b)) flag = false;
}

// The keyboard rule of the pitch, roll and yaw keys: 4.5 per second toward the held side, back to 0
// at 9 per second when neither is held.
float keyboardAxis(float value, bool up, bool down, float frameSeconds) {
  // Up wins when both directions are held. From rest, full deflection takes about 0.22 s; at a
  // 0.02 s frame each step is 0.09.
  if (up)
    value += 4.5f * frameSeconds;
  else if (down)
    value -= 4.5f * frameSeconds;
  else
    value = math::moveTowards(value, 0, 9 * frameSeconds);
  // Without the clamp a long press would wind the value up, and the opposite key would first have
  // to undo the excess.
  return math::clamp(value, -1.0f, 1.0f);
}

// Stick and keyboard are each within -1..1, so their sum can reach 2 and must be limited before it
// is shown.
eng::Vector2 clampedStick(float x, float y) {
  return {math::clamp(x, -1.0f, 1.0f), math::clamp(y, -1.0f, 1.0f)};
}

}  // namespace

const std::array<float, AirplaneInputAxes::LUT_SIZE> AirplaneInputAxes::LUT_LOW = makeTable(false);
const std::array<float, AirplaneInputAxes::LUT_SIZE> AirplaneInputAxes::LUT_HIGH = makeTable(true);

float AirplaneInputAxes::SampleLUT(const std::array<float, LUT_SIZE>& lut, float s) {
  const float t = math::clamp01(s) * 255;
  const int i = static_cast<int>(t);
  // Full travel lands on the last entry, which has no right-hand neighbour; returning here keeps
  // the read of k + 1 inside the table.
  if (i >= 255) return lut[255];
  const auto k = static_cast<std::size_t>(i);
  // For s = 0.5, t is 127.5, so the result lies midway between entries 127 and 128.
  return lut[k] + (t - static_cast<float>(i)) * (lut[k + 1] - lut[k]);
}

// The curve is looked up on the magnitude and the sign restored afterwards. An input of -0.5 gives
// about -0.1 with expo 0, -0.5 with expo 0.5 and -0.9 with expo 1.
float AirplaneInputAxes::ApplyExponential(float input, float expo) {
  const float x = math::clamp(input, -1.0f, 1.0f);
  const float e = math::clamp01(expo);
  const float a = math::abs(x);
  const float lo = SampleLUT(LUT_LOW, a);
  const float hi = SampleLUT(LUT_HIGH, a);
  const float v = lo + e * (hi - lo);
  return x < 0 ? -v : v;
}

float AirplaneInputAxes::keyboardInputCalc(float presentValue, float inputSpeed, float defaultValue, bool up,
                                           bool down, bool moveTowards) {
  // The speed is added as given, with no frame time applied, so a caller wanting a steady rate has
  // to scale it first.
  float value = presentValue;
  if (up)
    value += inputSpeed;
  else if (down)
    value -= inputSpeed;
  else if (moveTowards)
    value = math::moveTowards(value, defaultValue, 2 * inputSpeed);
  return math::clamp(value, -1.0f, 1.0f);
}

void AirplaneInputAxes::SetInput(float JoystickLeftY, float JoystickLeftX, float JoystickRightY,
                                 float JoystickRightX, float radioSignal) {
  const float f = eng::Time::deltaTime();
  timerStartInput -= f;
  // Until the delay has run out nothing below happens: no keys are read and the record keeps its
  // previous values.
  if (timerStartInput > 0) return;

  float throttleSource = 0;
  // Pitch, roll and yaw go straight into the raw fields as pure stick values; the throttle stays
  // local because it may still be overridden below.
  auto route = [&](float throttleStick, float pitchStick, float rollStick, float yawStick) {
    throttleSource = throttleStick;
    pitchRaw = pitchStick;
    rollRaw = rollStick;
    yawRaw = yawStick;
  };
  switch (VX_STATICS::JOYSTICK_MODE_SELECTED) {
    case JOYSTICK_MODE::MODE_1: route(JoystickRightY, JoystickLeftY, JoystickRightX, JoystickLeftX); break;
    case JOYSTICK_MODE::MODE_2: route(JoystickLeftY, JoystickRightY, JoystickRightX, JoystickLeftX); break;
    case JOYSTICK_MODE::MODE_3: route(JoystickRightY, JoystickLeftY, JoystickLeftX, JoystickRightX); break;
    case JOYSTICK_MODE::MODE_4: route(JoystickLeftY, JoystickRightY, JoystickLeftX, JoystickRightX); break;
  }

  // A centred throttle stick means half throttle, since (0 + 1) * 0.5 = 0.5. Until the stick has
  // been more than 0.1 from centre, in either direction, it is therefore read as fully down.
  if (!joystickStarted) {
    if (math::abs(throttleSource) > 0.1f)
      joystickStarted = true;
    else
      throttleSource = -1;
  }

  readKeys();
  updateKeyboard(f);

  // The + 1 cancels the keyboard's rest value of -1. Stick 0.4 with the keys at rest stays 0.4;
  // stick -1 with the keyboard at 0 gives 0, half throttle.
  const float combined = math::clamp(throttleSource + keyboardThrottle + 1, -1.0f, 1.0f);
  // Must come before the raw fields take in the keyboard below, because the display adds it itself
  // and would otherwise count it twice.
  writeStickDisplay(combined);

  throttleRaw = combined;
  pitchRaw = math::clamp(keyboardPitch + pitchRaw, -1.0f, 1.0f);
  rollRaw = math::clamp(keyboardRoll + rollRaw, -1.0f, 1.0f);
  yawRaw = math::clamp(keyboardYaw + yawRaw, -1.0f, 1.0f);

  // Maps -1..1 to 0..1 before the curve. A signal of 0 closes the command while throttleRaw still
  // shows the stick.
  throttle = ApplyExponential((throttleRaw + 1) * 0.5f * radioSignal, VX_STATICS::exponentialThrottle);
  pitch = ApplyExponential(pitchRaw, VX_STATICS::exponentialPitch);
  // Roll and yaw change sign after the curve while their raw fields keep the stick's sign: holding
  // D raises rollRaw and lowers roll.
  roll = -ApplyExponential(rollRaw, VX_STATICS::exponentialRoll);
  yaw = -ApplyExponential(yawRaw, VX_STATICS::exponentialYaw);

  ApplyStickyThrottle();
  ApplyAutoBrake();
}

void AirplaneInputAxes::readKeys() {
  follow(PRESSED_throtle_UP, KeyCode::Alpha2, KeyCode::LeftShift);
  follow(PRESSED_throtle_DOWN, KeyCode::Alpha1, KeyCode::LeftControl);
  follow(PRESSED_Pitch_UP, KeyCode::W, KeyCode::UpArrow);
  follow(PRESSED_Pitch_DOWN, KeyCode::S, KeyCode::DownArrow);
  follow(PRESSED_Roll_UP, KeyCode::D, KeyCode::RightArrow);
  follow(PRESSED_Roll_DOWN, KeyCode::A, KeyCode::LeftArrow);
  // The yaw keys have no alternative, so the same key fills both places.
  follow(PRESSED_Yaw_UP, KeyCode::E, KeyCode::E);
  follow(PRESSED_Yaw_DOWN, KeyCode::Q, KeyCode::Q);
}

// The throttle keys have no return to rest: the offset stays where it was left, and its full range
// takes about 1.3 s. The other three spring back through keyboardAxis.
void AirplaneInputAxes::updateKeyboard(float frameSeconds) {
  if (PRESSED_throtle_UP)
    keyboardThrottle += 1.5f * frameSeconds;
  else if (PRESSED_throtle_DOWN)
    keyboardThrottle -= 1.5f * frameSeconds;
  keyboardThrottle = math::clamp(keyboardThrottle, -1.0f, 1.0f);
  keyboardPitch = keyboardAxis(keyboardPitch, PRESSED_Pitch_UP, PRESSED_Pitch_DOWN, frameSeconds);
  keyboardRoll = keyboardAxis(keyboardRoll, PRESSED_Roll_UP, PRESSED_Roll_DOWN, frameSeconds);
  keyboardYaw = keyboardAxis(keyboardYaw, PRESSED_Yaw_UP, PRESSED_Yaw_DOWN, frameSeconds);
}

// The sticks as the desktop stick display draws them, with the keyboard added (pitchRaw, rollRaw and
// yawRaw still hold the sticks alone here).
void AirplaneInputAxes::writeStickDisplay(float combinedThrottle) const {
  const float yawShown = keyboardYaw + yawRaw;
  const float pitchShown = keyboardPitch + pitchRaw;
  const float rollShown = keyboardRoll + rollRaw;
  // The inverse of the stick mapping in SetInput, with x first and y second in each pair; a change
  // to one mode has to be made in both places.
  switch (VX_STATICS::JOYSTICK_MODE_SELECTED) {
    case JOYSTICK_MODE::MODE_1:
      VX_STATICS::INPUT_LEFT_INDIRECT = clampedStick(yawShown, pitchShown);
      VX_STATICS::INPUT_RIGHT_INDIRECT = clampedStick(rollShown, combinedThrottle);
      break;
    case JOYSTICK_MODE::MODE_2:
      VX_STATICS::INPUT_LEFT_INDIRECT = clampedStick(yawShown, combinedThrottle);
      VX_STATICS::INPUT_RIGHT_INDIRECT = clampedStick(rollShown, pitchShown);
      break;
    case JOYSTICK_MODE::MODE_3:
      VX_STATICS::INPUT_LEFT_INDIRECT = clampedStick(rollShown, pitchShown);
      VX_STATICS::INPUT_RIGHT_INDIRECT = clampedStick(yawShown, combinedThrottle);
      break;
    case JOYSTICK_MODE::MODE_4:
      VX_STATICS::INPUT_LEFT_INDIRECT = clampedStick(rollShown, combinedThrottle);
      VX_STATICS::INPUT_RIGHT_INDIRECT = clampedStick(yawShown, pitchShown);
      break;
  }
}

}  // namespace Ventrix
