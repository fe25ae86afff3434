/*
 * Each setter stores its value, then calls shapeChanged to pass it on.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace eng {

void CapsuleCollider::setCenter(const Vector3& center) {
  center_ = center;
  shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  // 5 becomes 2 and -1 becomes 0, so direction_ stays a valid axis.
  direction_ = std::clamp(axis, 0, 2);
  shapeChanged();
}

}  // namespace eng
