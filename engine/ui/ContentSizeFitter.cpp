/*
 * The setters and onEnable only mark the element dirty in LayoutRebuilder; its size is written in
 * setLayout, one axis per call, from the size LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
  fit_[0] = mode;
  LayoutRebuilder::markDirty(rectTransform());
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
  fit_[1] = mode;
  LayoutRebuilder::markDirty(rectTransform());
}

void ContentSizeFitter::onEnable() { LayoutRebuilder::markDirty(rectTransform()); }

void ContentSizeFitter::setLayout(int axis) {
  // An axis other than 0 counts as vertical.
  const FitMode mode = fit_[axis == 0 ? 0 : 1];
  // Leaves this axis untouched, so a size set elsewhere stays.
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rt = rectTransform();
  const float size = mode == FitMode::MinSize ? LayoutUtility::minSize(rt, axis) : LayoutUtility::preferredSize(rt, axis);
  rt.setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace eng
