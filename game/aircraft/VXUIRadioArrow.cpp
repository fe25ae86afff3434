/*
 * Fades the arrow in and uses the same alpha as its progress along the movement, so the image's
 * own colour carries the animation state.
 */
#include "game/aircraft/VXUIRadioArrow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void VXUIRadioArrow::start() {
  if (eng::RectTransform* rect = myRect.get()) firstPosition = rect->anchoredPosition3D();
  started = true;
}

void VXUIRadioArrow::update() {
  eng::Image* image = myImage.get();
  eng::RectTransform* rect = myRect.get();
  if (!started || !image || !rect) return;
  colorTmp = image->color();
  colorTmp.a = std::clamp(colorTmp.a + eng::Time::unscaledDeltaTime() * kFadeRate, 0.0f, 1.0f);
  rect->setAnchoredPosition3D(firstPosition + movement * colorTmp.a);
  // Wrapped only after the position is set, so the arrow reaches its full travel.
  if (colorTmp.a >= 1) colorTmp.a = 0;
  image->setColor(colorTmp);
}
