/*
 * Checks rectangles described by a corner and a size: edge setters, containment, overlap and
 * conversion to and from normalized coordinates.
 */
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(RectTest, EdgesAndSetters) {
  Rect r(10, 20, 100, 50);
  EXPECT_EQ(r.xMax(), 110.0f);
  EXPECT_EQ(r.yMax(), 70.0f);
  EXPECT_EQ(r.center(), Vector2(60, 45));
  // Setting one edge keeps the opposite one in place: xMin goes from 10 to 0, xMax stays 110, so
  // the width grows to 110.
  r.setXMin(0);
  EXPECT_EQ(r, Rect(0, 20, 110, 50));
  r.setYMax(100);
  EXPECT_EQ(r, Rect(0, 20, 110, 80));
  r.setYMin(30);
  r.setXMax(50);
  EXPECT_EQ(r, Rect(0, 30, 50, 70));
  // Moves without resizing: half of 50 by 70 puts the corner at (-25, -35).
  r.setCenter(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-25, -35, 50, 70));
  EXPECT_EQ(Rect::minMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
  // Equality is exact; even the next float above 1 counts as different.
  EXPECT_NE(Rect(0, 0, 1, 1), Rect(0, 0, 1, 1.0000001f));
}

TEST(RectTest, ContainsIsInclusiveAtMinExclusiveAtMax) {
  const Rect r(0, 0, 10, 10);
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true},   {{5, 5}, true},   {{9.99f, 9.99f}, true},
                        {{10, 5}, false}, {{5, 10}, false}, {{-0.01f, 5}, false}};
  for (const Case& c : cases) EXPECT_EQ(r.contains(c.point), c.inside) << c.point;
}

TEST(RectTest, OverlapsNeedsSharedArea) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(r.overlaps(Rect(2, 2, 1, 1)));
  // Touches only along x = 10, which is no shared area.
  EXPECT_FALSE(r.overlaps(Rect(10, 0, 5, 5)));
  EXPECT_FALSE(r.overlaps(Rect(0, -5, 10, 5)));
}

TEST(RectTest, NormalizedCoordinates) {
  const Rect r(10, 20, 100, 50);
  EXPECT_EQ(Rect::normalizedToPoint(r, Vector2(0.5f, 1.0f)), Vector2(60, 70));
  // Inputs are clamped to 0..1 first, so (-1, 2) acts as (0, 1).
  EXPECT_EQ(Rect::normalizedToPoint(r, Vector2(-1.0f, 2.0f)), Vector2(10, 70));
  // (35 - 10) / 100 = 0.25 and (30 - 20) / 50 = 0.2.
  EXPECT_EQ(Rect::pointToNormalized(r, Vector2(35, 30)), Vector2(0.25f, 0.2f));
  EXPECT_EQ(Rect::pointToNormalized(r, Vector2(500, 0)), Vector2(1, 0));
}

}  // namespace
}  // namespace eng
