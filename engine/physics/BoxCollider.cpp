/*
 * Setters store first, then call shapeChanged so a registered collider's backend sees the new
 * value.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

void BoxCollider::setCenter(const Vector3& center) {
  center_ = center;
  shapeChanged();
}

void BoxCollider::setSize(const Vector3& size) {
  size_ = size;
  shapeChanged();
}

}  // namespace eng
