/*
 * Starts a layout pass when a stored value changes or the component is switched on or off.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutElement::set(float& field, float v) {
  // An equal value stops here, since changed() runs a pass at once.
  if (field == v) return;
  field = v;
  changed();
}

void LayoutElement::setIgnoreLayout(bool ignore) {
  if (ignoreLayout_ == ignore) return;
  ignoreLayout_ = ignore;
  changed();
}

void LayoutElement::setLayoutPriority(int p) {
  if (priority_ == p) return;
  priority_ = p;
  changed();
}

void LayoutElement::changed() { LayoutRebuilder::markDirty(rectTransform()); }
void LayoutElement::onEnable() { changed(); }
void LayoutElement::onDisable() { changed(); }

}  // namespace eng
