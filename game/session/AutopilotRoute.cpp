#include "game/session/AutopilotRoute.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Math.h"

namespace {

using eng::Vector2;
using Route = AutopilotRoute;
using Pose = AutopilotRoute::Pose;

constexpr float kTwoPi = 2 * eng::math::kPi;
// An arc this close to a full circle is a rounding error of one that is not needed at all.
constexpr float kFullCircleSlack = 1e-4f;

float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The right-hand normal of a heading: where the centre of a right turn lies.
Vector2 rightOf(float heading) { return {std::cos(heading), -std::sin(heading)}; }

// Radians turned in direction `turn` from radius vector `from` to radius vector `to`, 0..2π.
float arc(Vector2 from, Vector2 to, int turn) {
  const float counterClockwise = std::atan2(cross(from, to), Vector2::dot(from, to));
  float a = std::fmod(-static_cast<float>(turn) * counterClockwise + kTwoPi, kTwoPi);
  if (a > kTwoPi - kFullCircleSlack) a = 0;
  return a;
}

// Rotated counter-clockwise (to the left, seen from above) by `angle` radians.
Vector2 rotated(Vector2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Route turnThenStraight(const Pose& from, Vector2 point, float radius, int turn) {
  Route r;
  const Vector2 centre = from.position + rightOf(from.heading) * (static_cast<float>(turn) * radius);
  const Vector2 toPoint = point - centre;
  const float d = toPoint.magnitude();
  if (d < radius) return r;
  // The tangent point: turning right it lies counter-clockwise of the line from the centre to the
  // point, turning left clockwise of it.
  const Vector2 leave = rotated(toPoint * (radius / d), static_cast<float>(turn) * std::acos(radius / d));
  r.valid = true;
  r.firstTurn = turn;
  r.firstAngle = arc(from.position - centre, leave, turn);
  r.straightFrom = centre + leave;
  r.straightTo = point;
  r.length = radius * r.firstAngle + std::sqrt(std::max(0.0f, d * d - radius * radius));
  return r;
}

Route turnStraightTurn(const Pose& from, const Pose& to, float radius, int first, int second) {
  Route r;
  const Vector2 c1 = from.position + rightOf(from.heading) * (static_cast<float>(first) * radius);
  const Vector2 c2 = to.position + rightOf(to.heading) * (static_cast<float>(second) * radius);
  const Vector2 between = c2 - c1;
  const float d = between.magnitude();
  float straight = 0;
  Vector2 along;
  if (first == second) {
    if (d < 1e-4f) {
      // One circle: the route is a single arc.
      r.valid = true;
      r.firstTurn = first;
      r.firstAngle = arc(from.position - c1, to.position - c1, first);
      r.straightFrom = r.straightTo = to.position;
      r.length = radius * r.firstAngle;
      return r;
    }
    along = between / d;
    straight = d;
  } else {
    if (d < 2 * radius) return r;
    along = rotated(between / d, -static_cast<float>(first) * std::asin(2 * radius / d));
    straight = std::sqrt(d * d - 4 * radius * radius);
  }
  // On a right turn the radius to the point where the path runs along `along` points to its left.
  const Vector2 left = Vector2::perpendicular(along) * radius;
  const Vector2 leave = c1 + left * static_cast<float>(first);
  const Vector2 join = c2 + left * static_cast<float>(second);
  r.valid = true;
  r.firstTurn = first;
  r.firstAngle = arc(from.position - c1, leave - c1, first);
  r.straightFrom = leave;
  r.straightTo = join;
  r.secondTurn = second;
  r.secondAngle = arc(join - c2, to.position - c2, second);
  r.length = radius * (r.firstAngle + r.secondAngle) + straight;
  return r;
}

// The shortest candidate of at least `atLeast`, else the longest.
Route pick(std::initializer_list<Route> candidates, float atLeast) {
  Route best, longest;
  for (const Route& r : candidates) {
    if (!r.valid) continue;
    if (r.length >= atLeast && (!best.valid || r.length < best.length)) best = r;
    if (!longest.valid || r.length > longest.length) longest = r;
  }
  return best.valid ? best : longest;
}

}  // namespace

Vector2 AutopilotRoute::headingVector(float heading) { return {std::sin(heading), std::cos(heading)}; }

float AutopilotRoute::headingOf(Vector2 v) { return v.sqrMagnitude() > 0 ? std::atan2(v.x, v.y) : 0.0f; }

Route AutopilotRoute::toPoint(const Pose& from, Vector2 point, float radius, float atLeast) {
  if (!(radius > 0)) return {};
  const Route right = turnThenStraight(from, point, radius, 1), left = turnThenStraight(from, point, radius, -1);
  // Each also once more round its circle: the way to lose or gain height over a point close ahead.
  const auto roundOnce = [radius](Route r) {
    r.firstAngle += kTwoPi;
    r.length += kTwoPi * radius;
    return r;
  };
  Route r = pick({right, left, roundOnce(right), roundOnce(left)}, atLeast);
  r.radius = radius;
  return r;
}

Route AutopilotRoute::toPose(const Pose& from, const Pose& to, float radius, float atLeast) {
  if (!(radius > 0)) return {};
  Route r = pick({turnStraightTurn(from, to, radius, 1, 1), turnStraightTurn(from, to, radius, 1, -1),
                 turnStraightTurn(from, to, radius, -1, 1), turnStraightTurn(from, to, radius, -1, -1)},
                atLeast);
  r.radius = radius;
  return r;
}
