/*
 * At intervals, turns the squared distance between aircraft and pilot into a ratio that picks the
 * visible bar and sets the published strength. An evaluation that finds either reference empty
 * spends itself on the lookup and leaves bars and strength as they are.
 */
#include "game/session/VXUIRadioSignal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"

// Replaces the field's initial value, so a maxDistance set before start takes effect: 2000 gives
// 4000000.
void VXUIRadioSignal::start() { maxDistanceSQRT = maxDistance * maxDistance; }

void VXUIRadioSignal::lateUpdate() {
  time += eng::Time::deltaTime();
  if (!(time > kEvaluationPeriod)) return;
  time = 0;
  if (!aeroModel || !player) {
    if (!aeroModel) aeroModel = eng::findObjectOfType<VXAeromodeloInterface>();
    if (!player) player = eng::findObjectOfType<VXPlayerInterface>();
    return;
  }
  const float squared = (aeroModel->transform().position() - player->transform().position()).sqrMagnitude();
  const float r = maxDistanceSQRT > 0 ? std::clamp(squared / maxDistanceSQRT, 0.0f, 1.0f) : 1.0f;
  const int bars = static_cast<int>(lstSignals.size());
  if (bars > 0) {
    // With 4 bars and a distance of 1000 out of 2000, r is 0.25, so the index is 1 and the
    // strength 0.75. At r = 1 the floor gives 4, which the clamp brings back to 3.
    const int index = std::clamp(static_cast<int>(std::floor(r * static_cast<float>(bars))), 0, bars - 1);
    showBar(index);
    if (index == bars - 1) {
      // Must run after showBar, which has just switched this bar on, so that blink decides its
      // final state.
      if (eng::GameObject* weakest = lstSignals[static_cast<std::size_t>(index)].get()) weakest->setActive(blink);
      setLostSignalShown(blink);
      blink = !blink;
    } else if (labelLostSignal && labelLostSignal->gameObject().activeSelf()) {
      setLostSignalShown(false);
    }
  }
  VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1 - r;
}

void VXUIRadioSignal::showBar(int index) {
  for (int i = 0; i < static_cast<int>(lstSignals.size()); ++i)
    if (eng::GameObject* bar = lstSignals[static_cast<std::size_t>(i)].get()) bar->setActive(i == index);
}

void VXUIRadioSignal::setLostSignalShown(bool shown) {
  if (eng::Text* label = labelLostSignal.get()) label->gameObject().setActive(shown);
}
