/*
 * Advances a looping timer and turns its phase into scale and alpha.
 */
#include "game/session/VXUIPulse.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"

void VXUIPulse::update() {
  eng::RectTransform* rt = target.get();
  eng::Graphic* g = graphic.get();
  if (!rt || !g || !(duration > 0)) return;
  timer += eng::Time::deltaTime();
  if (timer > duration) timer -= duration;
  const float t = timer / duration;
  // After a frame longer than a period, one subtraction can leave t above 1, so scale and alpha
  // are both clamped.
  const float s = std::clamp(t, 0.0f, 1.0f);
  rt->setLocalScale(eng::Vector3(s, s, s));
  eng::Color c = g->color();
  c.a = t < 0.5f ? 1.0f : 1.0f - std::clamp((t - 0.5f) * 2.0f, 0.0f, 1.0f);
  g->setColor(c);
}
