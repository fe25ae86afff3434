/*
 * Chains three steps: a ray meets the element's plane at a world point, the inverse transform
 * makes it local, and rect() decides containment. A failed plane hit ends the chain with false and
 * leaves the output untouched.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
  const Vector3 origin(screenPoint.x, screenPoint.y, 0);
  const Vector3 direction = Vector3::forward();
  const Vector3 normal = rect.rotation() * Vector3::forward();
  const float denominator = Vector3::dot(direction, normal);
  if (std::fabs(denominator) < 1e-6f) return false;
  // For an element that is not turned, the denominator is 1 and t is its z. t may be negative, so
  // an element at z -5 is hit as well.
  const float t = Vector3::dot(rect.position() - origin, normal) / denominator;
  worldPoint = origin + direction * t;
  return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
  Vector3 world;
  if (!screenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
  const Vector3 local = rect.inverseTransformPoint(world);
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  return screenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().contains(local);
}

}  // namespace eng
