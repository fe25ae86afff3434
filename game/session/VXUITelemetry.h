#pragma once
// Speed and altitude on the flight HUD: VXAeromodeloInterface::SPEED and ALTITUDE truncated toward
// zero, as plain decimal integers (the unit captions beside them are scene data), refreshed every
// 0.2 s of game time, so they hold still while the game is paused. For screenshots
// (VX_STATICS::SCREENSHOT_ENABLE) the speed shows a fixed plausible number drawn at start instead.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Text;
}

class VXUITelemetry : public eng::Behaviour {
 public:
  // Seconds of game time between two refreshes.
  static constexpr float kRefreshPeriod = 0.2f;
  // The screenshot speed is drawn from kScreenshotSpeedMin .. kScreenshotSpeedMax, both included.
  static constexpr int kScreenshotSpeedMin = 25;
  static constexpr int kScreenshotSpeedMax = 74;

  eng::Ref<eng::Text> textSpeed;
  eng::Ref<eng::Text> textAltitude;
  int speedScreenshot = 0;
  float timerUpdate = 0;  // seconds since the last refresh

  void start() override;
  void update() override;

  // A readout's whole part toward zero; 0 for a value that is not a finite number.
  static int truncated(float value);

  std::string typeName() const override { return "VXUITelemetry"; }
};
