/*
 * Each frame takes the elapsed game time off first, then derives the label, the fill and finished
 * from what is left; the label is set only when its text differs, so 29.9 and 29.2 share one "29".
 */
#include "game/session/VXUIMissionTimer.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

void VXUIMissionTimer::update() {
  timer = std::max(timer - eng::Time::deltaTime(), 0.0f);
  if (textTimer) {
    std::string shown = std::to_string(static_cast<int>(timer));
    if (textTimer->text() != shown) textTimer->setText(std::move(shown));
  }
  if (imageTimer) imageTimer->setFillAmount(timer / kFullSeconds);
  if (timer <= 0) finished = true;
}
