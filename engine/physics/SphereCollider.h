#pragma once
// A sphere in its object's local space; the radius scales with the largest axis of the object's scale.

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
 public:
  ColliderShape shapeKind() const override { return ColliderShape::Sphere; }

  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace eng
