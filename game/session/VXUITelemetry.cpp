/*
 * Accumulates game time and, once per period, writes whole-number speed and altitude to the
 * labels.
 */
#include "game/session/VXUITelemetry.h"

#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VX_STATICS.h"

namespace {

void showInteger(eng::Text* label, int value) {
  if (!label) return;
  std::string text = std::to_string(value);
  // An unchanged number leaves the label untouched.
  if (label->text() != text) label->setText(std::move(text));
}

}  // namespace

void VXUITelemetry::start() {
  speedScreenshot = eng::Random::global().range(kScreenshotSpeedMin, kScreenshotSpeedMax + 1);
}

void VXUITelemetry::update() {
  timerUpdate += eng::Time::deltaTime();
  if (!(timerUpdate > kRefreshPeriod)) return;
  timerUpdate = 0;
  const int speed = VX_STATICS::SCREENSHOT_ENABLE ? speedScreenshot : truncated(VXAeromodeloInterface::SPEED);
  showInteger(textSpeed.get(), speed);
  showInteger(textAltitude.get(), truncated(VXAeromodeloInterface::ALTITUDE));
}

// The range checks come before the cast because converting an out-of-range double to int is
// undefined. -3.7 gives -3, 1e12 gives the largest int, and NaN or an infinity gives 0.
int VXUITelemetry::truncated(float value) {
  if (!std::isfinite(value)) return 0;
  const double whole = std::trunc(static_cast<double>(value));
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}
