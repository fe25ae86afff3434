/*
 * Gives static access to one shared clock state: the installed one, or a built-in default when
 * none is installed. Reads of time and deltaTime switch to the fixed-step values while inFixedStep
 * is set, so the same calling code works in both kinds of update. The setters write to whichever
 * state is current, so values set before install stay behind in the default state.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {
namespace {

// Not owned: the installed state must outlive its use here, or be replaced by install(nullptr),
// which returns to the fallback.
TimeState* installed = nullptr;

TimeState& fallback() {
  static TimeState s;
  return s;
}

}  // namespace

TimeState& Time::state() { return installed ? *installed : fallback(); }
void Time::install(TimeState* s) { installed = s; }

float Time::deltaTime() {
  const TimeState& s = state();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
float Time::timeScale() { return state().timeScale; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  const TimeState& s = state();
  return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtimeSinceStartup); }
double Time::realtimeAsDouble() { return state().realtimeSinceStartup; }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::timeSinceLevelLoad() {
  // Subtracts in double and narrows afterwards, since a float near 100000 has steps of about
  // 0.008.
  return static_cast<float>(timeAsDouble() - state().timeSinceLevelLoadBase);
}
long Time::frameCount() { return state().frameCount; }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
bool Time::inFixedTimeStep() { return state().inFixedStep; }

void Time::setTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
void Time::setFixedDeltaTime(float seconds) { state().fixedDeltaTime = std::max(0.0001f, seconds); }
void Time::setMaximumDeltaTime(float seconds) {
  // The floor is the fixed step at the time of the call: with 0.02, a request for 0.01 stores
  // 0.02. When changing both, set the fixed step first.
  state().maximumDeltaTime = std::max(state().fixedDeltaTime, seconds);
}

}  // namespace eng
