/*
 * Reads the mouse or the first touch each frame, keeps whether a stroke is running in stroking_,
 * and sends one camera ray per frame of the stroke to the brushes.
 */
#include "sdk/painting/PaintPointer.h"

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/render/Ray.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"
#include "sdk/painting/PaintBrush.h"

namespace sdk::painting {

void PaintPointer::update() {
  bool held = eng::Input::getMouseButton(0);
  bool pressed = eng::Input::getMouseButtonDown(0);
  eng::Vector2 at = eng::Input::mousePosition();
  // A held mouse button wins; touch is read only without one.
  if (!held && eng::Input::touchCount() > 0) {
    const eng::Touch touch = eng::Input::getTouch(0);
    held = touch.phase != eng::TouchPhase::Ended && touch.phase != eng::TouchPhase::Canceled;
    pressed = touch.phase == eng::TouchPhase::Began;
    at = touch.position;
  }
  if (!held) {
    stroking_ = false;
    return;
  }
  if (pressed) {
    const eng::EventSystem* ui = eng::EventSystem::tryCurrent();
    // Decided only at the press: a drag that begins on the UI paints nothing after leaving it, and
    // one begun off the UI keeps painting across it.
    stroking_ = !(ui && ui->isPointerOverGameObject(0));
  }
  if (stroking_) paintAt(at, pressed);
}

void PaintPointer::paintAt(eng::Vector2 screen, bool pressed) {
  eng::Camera* view = camera ? camera.get() : eng::Camera::main();
  if (!view) return;
  const eng::Ray ray = view->screenPointToRay({screen.x, screen.y, 0});
  for (PaintBrush* brush : eng::findObjectsOfType<PaintBrush>())
    if (brush->isActiveAndEnabled() && (pressed || brush->continuous))
      brush->paintFromRay(ray.origin, ray.direction, maxDistance);
}

}  // namespace sdk::painting
