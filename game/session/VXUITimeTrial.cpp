/*
 * Runs the countdown and rewrites the label only when its text changes.
 */
#include "game/session/VXUITimeTrial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Time.h"

void VXUITimeTrial::lateUpdate() {
  if (!startTimer) return;
  timer = std::max(0.0f, timer - eng::Time::deltaTime());
  if (textTime) {
    std::string shown = format(timer);
    if (textTime->text() != shown) textTime->setText(std::move(shown));
  }
}

// Both parts are floored, so 125.9 gives "2:05" and the clock already reads "0:00" during the last
// second.
std::string VXUITimeTrial::format(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", minutes, rest);
  return text;
}
