#pragma once
// A box in its object's local space (scaled by the object's scale).

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  ColliderShape shapeKind() const override { return ColliderShape::Box; }

  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& center);
  // Full edge lengths, local units; negative values count as their magnitude.
  const Vector3& size() const { return size_; }
  void setSize(const Vector3& size);

 private:
  Vector3 center_;
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace eng
