#pragma once
// The transmitter-style input module of the game's aircraft. Once per rendered frame the aircraft hands
// it the two sticks (-1..1 each axis) and the radio signal (1 linked, 0 lost); it maps them to the four
// axes by the stick mode, holds the throttle closed until the throttle stick has first been moved,
// adds keyboard control, publishes the sticks as displayed, applies the exponential curves and spools
// the engines' throttle.

#include <array>

#include "game/flight/AirplaneInput.h"

namespace Ventrix {

class AirplaneInputAxes : public AirplaneInput {
 public:
  static constexpr int LUT_SIZE = 256;
  static constexpr float P = 3.321928f;  // log2(10): the low table passes 0.1 at half travel
  // u^P and 1 - (1 - u)^P over u = i / 255, ready before any instance exists.
  static const std::array<float, LUT_SIZE> LUT_LOW;
  static const std::array<float, LUT_SIZE> LUT_HIGH;

  // Mode 1: throttle right Y, pitch left Y, roll right X, yaw left X. Mode 2 swaps the Y axes, mode 3
  // the X axes, mode 4 both. The radio signal scales the throttle only.
  void SetInput(float JoystickLeftY, float JoystickLeftX, float JoystickRightY, float JoystickRightX,
                float radioSignal);

  // The curve of amount `expo` (0 softest centre .. 1 steepest; 0.5 is straight) at `input`, which is
  // clamped to -1..1; odd in the input.
  static float ApplyExponential(float input, float expo);

  // present + speed while up, else present - speed while down, else (when moveTowards) toward
  // defaultValue by at most 2 × speed; clamped to -1..1.
  static float keyboardInputCalc(float presentValue, float inputSpeed, float defaultValue, bool up, bool down,
                                 bool moveTowards);

 private:
  // Linear interpolation in the table at s clamped to 0..1.
  static float SampleLUT(const std::array<float, LUT_SIZE>& lut, float s);
  void readKeys();
  void updateKeyboard(float frameSeconds);
  void writeStickDisplay(float combinedThrottle) const;

  bool PRESSED_throtle_UP = false;
  bool PRESSED_throtle_DOWN = false;
  bool PRESSED_Pitch_UP = false;
  bool PRESSED_Pitch_DOWN = false;
  bool PRESSED_Roll_UP = false;
  bool PRESSED_Roll_DOWN = false;
  bool PRESSED_Yaw_UP = false;
  bool PRESSED_Yaw_DOWN = false;
  float keyboardThrottle = -1;  // -1..1; rests at -1, where it adds nothing
  float keyboardPitch = 0;
  float keyboardRoll = 0;
  float keyboardYaw = 0;
  bool joystickStarted = false;  // the throttle stick has been moved once
  float timerStartInput = 0.5f;  // seconds of game time before the first input counts
};

}  // namespace Ventrix
