/*
 * Recomputes the stick's texture size from its canvas's scale on enabling and on every update.
 */
#include "content/session/StickPictureSize.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "game/session/Joystick3DDisplay.h"

namespace content {

void StickPictureSize::fit() {
  Joystick3DDisplay* s = stick.get();
  const eng::Canvas* canvas = s ? s->targetCanvas.get() : nullptr;
  if (!canvas) return;
  const float pixelsPerUnit = canvas->scaleFactor() * std::max(s->uiScale, Joystick3DDisplay::kMinimumUiScale);
  // Rounded up so the texture is never smaller than the image: 150.2 gives 151, and 3 gives 16.
  const auto side = [&](float units) { return std::max(kSmallestSide, static_cast<int>(std::ceil(units * pixelsPerUnit))); };
  s->textureWidth = side(s->size.x);
  s->textureHeight = side(s->keepSquare ? s->size.x : s->size.y);
}

}  // namespace content
