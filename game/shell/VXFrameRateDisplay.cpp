/*
 * Averages the last 20 frame times in a ring and writes the rate to a label. lateUpdate replaces
 * one slot per frame and sums them all, and readout turns the sum into text. setUp sets the
 * frame-rate target even where the display then switches itself off.
 */
#include "game/shell/VXFrameRateDisplay.h"

#include <numeric>

#include "engine/app/Application.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void VXFrameRateDisplay::setUp() {
  eng::Application::setTargetFrameRate(60);
  if (debugBuild) {
    eng::dontDestroyOnLoad(gameObject());
  } else {
    gameObject().setActive(false);
    setEnabled(false);
  }
}

void VXFrameRateDisplay::onEnable() { setUp(); }

void VXFrameRateDisplay::start() {
  setUp();
  count = 0;
  // Prefilled so the first readings are not distorted by empty slots: at a target of 60, twenty
  // slots of 1/60 s sum to 1/3 s, which reads as 60.0.
  avgReads.fill(1.0f / static_cast<float>(eng::Application::targetFrameRate()));
}

void VXFrameRateDisplay::lateUpdate() {
  avgReads[static_cast<std::size_t>(count)] = eng::Time::unscaledDeltaTime();
  count = (count + 1) % static_cast<int>(avgReads.size());
  avgDt = std::accumulate(avgReads.begin(), avgReads.end(), 0.0f);
  if (eng::Text* label = fpsText.get()) label->setText(readout());
}

std::string VXFrameRateDisplay::readout() const {
  const double rate = avgDt > 0 ? static_cast<double>(avgReads.size()) / avgDt : 0.0;
  return prevText + eng::text::formatN(rate, 1) + postText;
}
