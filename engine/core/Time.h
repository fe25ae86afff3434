#pragma once
// The game clock. One TimeState belongs to the running engine; Time reads the installed state.
// All values are seconds. "Scaled" time advances by the frame length × timeScale, capped per frame.

namespace eng {

struct TimeState {
  // Set by the frame loop.
  double time = 0;                  // scaled game time at the start of this frame
  double unscaledTime = 0;          // sum of uncapped frame lengths
  double realtimeSinceStartup = 0;  // real (or, with a stepped clock, stepped) time since start
  double fixedTime = 0;             // scaled time of the present (or last) fixed step
  double timeSinceLevelLoadBase = 0;
  float deltaTime = 0;              // scaled, capped at maximumDeltaTime × timeScale
  float unscaledDeltaTime = 0;
  long frameCount = 0;
  bool inFixedStep = false;

  // Set by callers.
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;
};

class Time {
 public:
  // Inside a fixed step deltaTime is fixedDeltaTime and time is the fixed step's time.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static float fixedTime();
  static float timeSinceLevelLoad();
  static long frameCount();
  static float maximumDeltaTime();
  static bool inFixedTimeStep();

  static void setTimeScale(float scale);  // negative values are clamped to 0
  static void setFixedDeltaTime(float seconds);
  static void setMaximumDeltaTime(float seconds);

  // The state read by the accessors above; a default state when the engine installed none.
  static TimeState& state();
  static void install(TimeState* state);
};

}  // namespace eng
