/*
 * Each frame reads the two indirect stick vectors from VX_STATICS and places one dot for each;
 * showObjects() switches the indicator's parts and does not stop that.
 */
#include "game/session/VXUIDesktopRadioInput.h"

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/VX_STATICS.h"

namespace {

void follow(eng::RectTransform* dot, eng::Vector2 stick) {
  if (!dot) return;
  const eng::Vector3 at = dot->anchoredPosition3D();
  // A stick at (0.5, -1) puts its dot at (22.5, -45).
  dot->setAnchoredPosition3D(
      {stick.x * VXUIDesktopRadioInput::kDotTravel, stick.y * VXUIDesktopRadioInput::kDotTravel, at.z});
}

}  // namespace

void VXUIDesktopRadioInput::update() {
  follow(circleLeft.get(), VX_STATICS::INPUT_LEFT_INDIRECT);
  follow(circleRight.get(), VX_STATICS::INPUT_RIGHT_INDIRECT);
}

void VXUIDesktopRadioInput::showObjects(bool show) {
  for (const eng::Ref<eng::GameObject>& object : lstObjects)
    if (eng::GameObject* go = object.get()) go->setActive(show);
}
