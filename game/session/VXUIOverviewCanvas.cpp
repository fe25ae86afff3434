/*
 * Plays the intro overlay as a sequence driven by lateUpdate. Frames go by without effect until
 * the scenery info exists; the frame that finds it only fills the labels. After that fadeWaitTime
 * runs out, then the Skip button and the parts fade side by side, with currentIndex and timer
 * tracking the present part.
 */
#include "game/session/VXUIOverviewCanvas.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VXCenarioInfo.h"

void VXUIOverviewCanvas::lateUpdate() {
  const float dt = eng::Time::deltaTime();
  if (!started) {
    const VXCenarioInfo* info = eng::findObjectOfType<VXCenarioInfo>();
    // Leaves before fadeWaitTime is touched, so the wait is counted only once the names are up.
    if (!info) return;
    started = true;
    if (labelAirfield) labelAirfield->setText(info->airfieldName);
    if (labelCountry) labelCountry->setText("- " + info->countryName + " -");
    return;
  }
  fadeWaitTime -= dt;
  if (fadeWaitTime > 0) return;
  // Precedes the index check, so the Skip button fades in even with an empty list of parts.
  if (canvasGroupSkip) canvasGroupSkip->setAlpha(std::min(canvasGroupSkip->alpha() + dt, 1.0f));
  const int parts = static_cast<int>(lstCanvasGroup.size());
  if (currentIndex < 0 || currentIndex >= parts) return;
  timer += dt;
  const float a = eng::math::clamp(timer / fadeDuration, 0.0f, 1.0f);
  if (auto& part = lstCanvasGroup[static_cast<std::size_t>(currentIndex)]) part->setAlpha(a);
  // With 5 s and 0.8 the next part starts after about 4 s. The last part has no successor, so it
  // goes on to full alpha.
  if (a >= triggerPercent && currentIndex + 1 < parts) {
    currentIndex += 1;
    timer = 0;
    if (auto& next = lstCanvasGroup[static_cast<std::size_t>(currentIndex)]) next->gameObject().setActive(true);
  }
}
