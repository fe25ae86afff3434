#pragma once
// A half-line in world units: an origin and a unit direction. Cameras make them from screen points.

#include "engine/core/Vector3.h"

namespace eng {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();  // unit length (a zero direction stays zero)

  constexpr Ray() = default;
  // The direction is normalised here.
  Ray(const Vector3& originValue, const Vector3& directionValue)
      : origin(originValue), direction(directionValue.normalized()) {}

  Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
