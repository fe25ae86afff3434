#pragma once
// A capsule along one local axis: `height` is the full length including both caps (never less than
// twice the radius). The radius scales with the larger of the two other axes' scale.

#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
 public:
  ColliderShape shapeKind() const override { return ColliderShape::Capsule; }

  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  // 0 = X, 1 = Y, 2 = Z; other values are clamped.
  int direction() const { return direction_; }
  void setDirection(int axis);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace eng
