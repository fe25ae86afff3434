/*
 * Turns pointer positions on the image into stick values and passes them to the linked
 * Joystick3DDisplay. Start measures the touch area and sends the mode's resting value; presses,
 * drags and releases then go through processInput, which measures against that stored area.
 */
#include "game/session/Joystick3DDisplayTouch.h"

#include <algorithm>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/shell/VX_STATICS.h"

namespace {

float normalise(float p, float min, float size) {
  // Written as a negation so that NaN is caught along with zero and negative sizes.
  if (!(size > 0)) return 0;
  // With min 100 and size 200, p = 150 gives 2 * 50 / 200 - 1 = -0.5.
  return std::clamp(2 * (p - min) / size - 1, -1.0f, 1.0f);
}

// The throttle stick starts closed; the throttle is the right stick's vertical axis in modes 1 and
// 3, the left stick's in modes 2 and 4.
eng::Vector2 startingInput(Joystick3DDisplay::SIDE side) {
  switch (VX_STATICS::JOYSTICK_MODE_SELECTED) {
    case JOYSTICK_MODE::MODE_1:
    case JOYSTICK_MODE::MODE_3: return side == Joystick3DDisplay::SIDE::RIGHT ? eng::Vector2(0, -1) : eng::Vector2(0, 0);
    case JOYSTICK_MODE::MODE_2:
    case JOYSTICK_MODE::MODE_4: return side == Joystick3DDisplay::SIDE::LEFT ? eng::Vector2(0, -1) : eng::Vector2(0, 0);
  }
  // Any other mode value starts both sticks centred.
  return {0, 0};
}

}  // namespace

void Joystick3DDisplayTouch::start() {
  if (const eng::RectTransform* rect = area.get()) rectArea = screenArea(*rect);
  Joystick3DDisplay* stick = joystick3DDisplay.get();
  if (!stick) return;
  input = startingInput(stick->side);
  stick->SetInput(input);
}

eng::Rect Joystick3DDisplayTouch::screenArea(const eng::RectTransform& rect) {
  const auto corners = rect.worldCorners();
  float xMin = corners[0].x, yMin = corners[0].y, xMax = corners[0].x, yMax = corners[0].y;
  // Taking extremes over all corners makes their order irrelevant and covers a rotated rectangle
  // with its upright bounds.
  for (const eng::Vector3& c : corners) {
    xMin = std::min(xMin, c.x);
    yMin = std::min(yMin, c.y);
    xMax = std::max(xMax, c.x);
    yMax = std::max(yMax, c.y);
  }
  return eng::Rect::minMaxRect(xMin, yMin, xMax, yMax);
}

eng::Vector2 Joystick3DDisplayTouch::GetNormalizedFromScreenPos(const eng::Rect& rect, eng::Vector2 screenPos) {
  return {normalise(screenPos.x, rect.xMin(), rect.width), normalise(screenPos.y, rect.yMin(), rect.height)};
}

void Joystick3DDisplayTouch::OnPointerDown(const eng::PointerEventData& e) {
  // Only the press is tested against the area; drags and releases may lie outside and are clamped
  // to the edge.
  if (!rectArea.contains(e.position)) return;
  processInput(e.position, false);
}

void Joystick3DDisplayTouch::OnPointerDrag(const eng::PointerEventData& e) { processInput(e.position, false); }

void Joystick3DDisplayTouch::OnPointerUP(const eng::PointerEventData& e) { processInput(e.position, true); }

void Joystick3DDisplayTouch::processInput(eng::Vector2 position, bool pointerUp) {
  eng::Vector2 value = GetNormalizedFromScreenPos(rectArea, position);
  Joystick3DDisplay* stick = joystick3DDisplay.get();
  // A release at (0.6, -1) with only backToZeroLeftRight set sends (0, -1). Without a linked stick
  // the flags are unknown, so the value stays as measured.
  if (pointerUp && stick) {
    if (stick->backToZeroLeftRight) value.x = 0;
    if (stick->backToZeroUpDown) value.y = 0;
  }
  input = value;
  if (stick) stick->SetInput(value);
}

void Joystick3DDisplayTouch::onInitializePotentialDrag(eng::PointerEventData& e) { e.useDragThreshold = false; }
