/*
 * Exercises an axis-aligned box held as a centre and half-size extents: growing it, then querying
 * it with points, other boxes and rays. The box is closed, so points on a face count as inside and
 * boxes that merely touch intersect. Expected values are small enough to work out by hand.
 */
#include "engine/core/Bounds.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(BoundsTest, SizeMinMaxAndEncapsulate) {
  // The constructor takes centre and full size, so the extents are half of the second argument.
  Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 6));
  b.encapsulate(Vector3(-2, 1, 10));
  EXPECT_EQ(b.min(), Vector3(-2, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 10));
  b.encapsulate(Bounds::fromMinMax(Vector3(0, -1, 0), Vector3(5, 0, 1)));
  EXPECT_EQ(b.min(), Vector3(-2, -1, 0));
  EXPECT_EQ(b.max(), Vector3(5, 4, 10));
  // The amount is added to the full size, so each face moves by 1: x goes from -2..5 to -3..6, a
  // size of 9.
  b.expand(2.0f);
  EXPECT_EQ(b.min(), Vector3(-3, -2, -1));
  EXPECT_EQ(b.size(), Vector3(9, 7, 12));
}

TEST(BoundsTest, ContainmentIntersectionAndDistance) {
  const Bounds b = Bounds::fromMinMax(Vector3(0, 0, 0), Vector3(1, 1, 1));
  EXPECT_TRUE(b.contains(Vector3(1, 1, 1)));
  EXPECT_FALSE(b.contains(Vector3(1.01f, 0.5f, 0.5f)));
  // The boxes share only the corner (1, 1, 1).
  EXPECT_TRUE(b.intersects(Bounds::fromMinMax(Vector3(1, 1, 1), Vector3(2, 2, 2))));
  EXPECT_FALSE(b.intersects(Bounds::fromMinMax(Vector3(1.1f, 0, 0), Vector3(2, 1, 1))));
  EXPECT_EQ(b.closestPoint(Vector3(3, 0.5f, -2)), Vector3(1, 0.5f, 0));
  EXPECT_EQ(b.closestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f));
  // The closest point is (1, 0.5, 0), so the squared distance is 2 * 2 + 0 + 2 * 2 = 8.
  EXPECT_FLOAT_EQ(b.sqrDistance(Vector3(3, 0.5f, -2)), 8.0f);
  EXPECT_EQ(b.sqrDistance(Vector3(0.5f, 0.5f, 0.5f)), 0.0f);
}

TEST(BoundsTest, IntersectRay) {
  const Bounds b = Bounds::fromMinMax(Vector3(-1, -1, 4), Vector3(1, 1, 6));
  struct Case {
    Vector3 origin;
    Vector3 direction;
    bool hit;
    float distance;
  };
  // A direction of length 7 still gives distance 4, so the result is in world units and not in
  // multiples of the direction. An origin inside the box hits at 0, and a zero direction is a
  // miss.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, true, 4.0f},   {{0, 0, 0}, {0, 0, 7}, true, 4.0f},
      {{0, 0, 5}, {1, 0, 0}, true, 0.0f},   {{0, 0, 0}, {0, 0, -1}, false, 0.0f},
      {{0, 2, 0}, {0, 0, 1}, false, 0.0f},  {{-3, 0, 5}, {1, 0, 0}, true, 2.0f},
      {{0, 0, 0}, {0, 0, 0}, false, 0.0f},
  };
  for (const Case& c : cases) {
    float distance = -1.0f;
    EXPECT_EQ(b.intersectRay(c.origin, c.direction, distance), c.hit) << c.origin << " " << c.direction;
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-5f) << c.origin << " " << c.direction;
    }
  }
}

}  // namespace
}  // namespace eng
