/*
 * Turns a pointer over a screen area into a drag vector with both axes from -1 to 1, published in
 * VX_STATICS::INPUT_SCREEN_DRAG. start caches the area's rectangle, bindTo connects the pointer
 * events, and their handlers only set input as a target. lateUpdate moves the shared value towards
 * that target and, after release, lets the target itself drift back to zero.
 */
#include "game/session/VXUICameraFollowRotateAround.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/shell/VX_STATICS.h"

namespace {

// With min 100 and extent 200, p = 250 gives 2 * 150 / 200 - 1 = 0.5, and the middle gives 0.
// Points outside are clamped, and an empty extent yields 0 instead of a division by zero.
float normalizedAxis(float p, float min, float extent) {
  if (extent <= 0) return 0;
  return eng::math::clamp(2 * (p - min) / extent - 1, -1.0f, 1.0f);
}

}  // namespace

eng::Vector2 VXUICameraFollowRotateAround::GetNormalizedFromScreenPos(const eng::Rect& rect,
                                                                      const eng::Vector2& screenPos) {
  return {normalizedAxis(screenPos.x, rect.x, rect.width), normalizedAxis(screenPos.y, rect.y, rect.height)};
}

void VXUICameraFollowRotateAround::start() {
  // The world corners of a screen-space element are screen pixels, whatever the canvas scale.
  if (eng::RectTransform* rt = area.get()) {
    // Corners 0 and 2 are diagonally opposite and serve as the minimum and maximum.
    const auto corners = rt->worldCorners();
    rectArea = eng::Rect::minMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
}

// The minimum edges belong to the area and the maximum edges do not, so an empty rectangle
// contains no point.
bool VXUICameraFollowRotateAround::inside(const eng::Vector2& p) const {
  return p.x >= rectArea.xMin() && p.x < rectArea.xMax() && p.y >= rectArea.yMin() && p.y < rectArea.yMax();
}

void VXUICameraFollowRotateAround::processInput(const eng::Vector2& position, bool pointerUp) {
  inputMoveToZero = pointerUp;
  input = GetNormalizedFromScreenPos(rectArea, position);
}

void VXUICameraFollowRotateAround::OnPointerDown(const eng::PointerEventData& e) {
  if (inside(e.position)) processInput(e.position, false);
}

// Not tested against the area, so a pointer that slides out keeps steering at the clamped edge
// value.
void VXUICameraFollowRotateAround::OnPointerDrag(const eng::PointerEventData& e) { processInput(e.position, false); }

void VXUICameraFollowRotateAround::OnPointerUP(const eng::PointerEventData& e) { processInput(e.position, true); }

void VXUICameraFollowRotateAround::bindTo(eng::EventTrigger& trigger) {
  // Each handler tests this reference first, since the trigger may still send events once the
  // component is gone.
  eng::Ref<VXUICameraFollowRotateAround> self(this);
  trigger.addEntry(eng::EventTriggerType::PointerDown).add([self](eng::PointerEventData& e) {
    if (self) self->OnPointerDown(e);
  });
  trigger.addEntry(eng::EventTriggerType::Drag).add([self](eng::PointerEventData& e) {
    if (self) self->OnPointerDrag(e);
  });
  trigger.addEntry(eng::EventTriggerType::PointerUp).add([self](eng::PointerEventData& e) {
    if (self) self->OnPointerUP(e);
  });
}

void VXUICameraFollowRotateAround::lateUpdate() {
  const float dt = eng::Time::deltaTime();
  if (inputMoveToZero) {
    // The step of dt means one unit per second of game time: an input of 0.5 takes half a second
    // to reach 0.
    input.x = eng::math::moveTowards(input.x, 0, dt);
    input.y = eng::math::moveTowards(input.y, 0, dt);
  }
  eng::Vector2& drag = VX_STATICS::INPUT_SCREEN_DRAG;
  drag.x = eng::math::moveTowards(drag.x, input.x, dt);
  drag.y = eng::math::moveTowards(drag.y, input.y, dt);
}
