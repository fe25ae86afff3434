#pragma once
// Axis-aligned box in world (or mesh-local) units, kept as a centre and half-sizes.

#include <iosfwd>

#include "engine/core/Vector3.h"

namespace eng {

struct Bounds {
  Vector3 center;
  // Half the size along each axis (never negative for a valid box).
  Vector3 extents;

  constexpr Bounds() = default;
  // Note: takes the full size, not the extents.
  constexpr Bounds(const Vector3& centerValue, const Vector3& size)
      : center(centerValue), extents(size * 0.5f) {}

  static Bounds fromMinMax(const Vector3& min, const Vector3& max);

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr void setSize(const Vector3& size) { extents = size * 0.5f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void setMinMax(const Vector3& min, const Vector3& max);

  // Grows the box just enough to hold the point (or the other box).
  void encapsulate(const Vector3& point);
  void encapsulate(const Bounds& other);
  // Grows the size (not the extents) by `amount` along every axis.
  void expand(float amount);
  void expand(const Vector3& amount);

  // Points on the faces count as inside.
  bool contains(const Vector3& point) const;
  // Boxes that touch intersect.
  bool intersects(const Bounds& other) const;
  // Distance along `direction` (normalised here) from `origin` to where the ray enters the box; 0
  // when the origin is inside. False when the ray misses or the box lies behind the origin.
  bool intersectRay(const Vector3& origin, const Vector3& direction, float& distance) const;
  // The point of the box nearest to `point` (the point itself when inside).
  Vector3 closestPoint(const Vector3& point) const;
  // Squared distance from `point` to the box; 0 inside.
  float sqrDistance(const Vector3& point) const;
};

// Approximate, as Vector3.
inline bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const Bounds& b);

}  // namespace eng
