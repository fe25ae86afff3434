/*
 * Stores a sphere's centre and radius, calling shapeChanged() after every write.
 */
#include "engine/physics/SphereCollider.h"

namespace eng {

void SphereCollider::setCenter(const Vector3& center) {
  center_ = center;
  shapeChanged();
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

}  // namespace eng
