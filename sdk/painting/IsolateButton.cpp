/*
 * Switches off the target's siblings, then the target on; without a target a press does nothing.
 */
#include "sdk/painting/IsolateButton.h"

#include "engine/scene/Transform.h"

namespace sdk::painting {

void IsolateButton::press() {
  if (!target) return;
  eng::Transform* parent = target->transform().parent();
  // A target without a parent is only switched on.
  if (parent) {
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
      eng::GameObject& sibling = parent->child(i).gameObject();
      if (&sibling != target.get()) sibling.setActive(false);
    }
  }
  target->setActive(true);
}

}  // namespace sdk::painting
