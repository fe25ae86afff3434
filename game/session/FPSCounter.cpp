#include "game/session/FPSCounter.h"

#include <cmath>

#include "engine/core/Time.h"

void FPSCounter::start() { timeleft = updateInterval; }

void FPSCounter::update() {
  const float dt = eng::Time::deltaTime();
  if (dt <= 0) return;
  timeleft -= dt;
  accum += eng::Time::timeScale() / dt;
  ++frames;
  if (timeleft > 0) return;
  // Halves go to the even neighbour (the default rounding mode).
  FPS = static_cast<int>(std::nearbyint(accum / static_cast<float>(frames)));
  timeleft = updateInterval;
  accum = 0;
  frames = 0;
}
