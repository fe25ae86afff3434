/*
 * Checks a UI curve drawn as a chain of small image segments, from the bare formulas up to the
 * live object. The formula tests call the rational quadratic and the control point directly,
 * without a canvas. The others place the curve on a canvas, where a rebuild samples points between
 * opposite corners of the rectangle and lays one pooled segment between each pair of neighbours.
 * They then change steps, amount, size or activity, and check which segments are reused, hidden,
 * dropped or destroyed.
 */
#include "game/session/UILineCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "tests/game/session/SticksFixture.h"

namespace {

using balsa::test::expectVec;
using eng::Vector2;

// The smallest template that the curve can clone: a rect transform to place and an image to show.
// The builder lambda makes a new object on each call, and the caller owns it.
std::shared_ptr<const eng::Prefab> segmentTemplate() {
  return std::make_shared<eng::Prefab>("Segment", [] {
    auto go = std::make_unique<eng::GameObject>("Segment");
    go->useTransform<eng::RectTransform>();
    go->addComponent<eng::Image>();
    return go;
  });
}

class UILineCurveTest : public balsa::test::SticksFixture {
 protected:
  // A 200 × 100 curve centred on the canvas, pivot at its centre.
  UILineCurve& makeCurve(bool withTemplate = true) {
    eng::Canvas& canvas = makeCanvas();
    eng::RectTransform& rt = canvas.rectTransform().addChild("Curve");
    // Kept inactive until size and template are set, because activation builds the curve at once:
    // tests read its points without running a frame.
    rt.gameObject().setActive(false);
    rt.setSizeDelta({200, 100});
    UILineCurve& curve = rt.gameObject().addComponent<UILineCurve>();
    if (withTemplate) curve.segmentPrefab = segmentTemplate();
    rt.gameObject().setActive(true);
    return curve;
  }
  // Hidden segments stay in the list, so its size alone does not tell how many are drawn; null
  // entries are skipped.
  static int activeSegments(const UILineCurve& curve) {
    int n = 0;
    for (const auto& s : curve._segments)
      if (s && s->gameObject().activeSelf()) ++n;
    return n;
  }
};

// The weights are u², k = 2·w·u·t and t² with u = 1 − t, and their sum divides the result. For t
// 0.25 and w 1.5, k is 2 × 1.5 × 0.75 × 0.25 = 0.5625 and the sum 1.1875, so x = (0.5625 × 1 +
// 0.0625 × 2) / 1.1875 = 0.578947.
TEST(UILineCurveFormula, RationalQuadraticAtAFewParameters) {
  struct Case {
    float t;
    float w;
    Vector2 expected;
  };
  const Vector2 p0{0, 0};
  const Vector2 c{1, 2};
  const Vector2 p1{2, 0};
  const Case cases[] = {
      {0, 1.5f, {0, 0}},
      {1, 1.5f, {2, 0}},
      {0.5f, 1.5f, {1, 1.2f}},                 // (0.75 c + 0.25 p1) / 1.25
      {0.25f, 1.5f, {0.578947f, 0.947368f}},  // u² 0.5625, k 0.5625, t² 0.0625
      {0.5f, 1, {1, 1}},                       // weight 1: the ordinary quadratic Bézier
      {0.5f, 0, {1, 0}},                       // weight 0: the control point has no pull
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "t " << k.t << " w " << k.w);
    expectVec(UILineCurve::RationalQuadratic(p0, c, p1, k.t, k.w), k.expected, 1e-5f);
  }
}

// The sideways shift from the centre is (2·midY − 1) × bias × width, and the height is midY^2.5 of
// the rectangle. For midY 0.2 that is −0.6 × 0.1 × 200 = −12 and 0.0178885 × 100 = 1.78885 above
// the bottom edge.
TEST(UILineCurveFormula, TheControlPointFollowsTheAmount) {
  struct Case {
    float midY;
    float bias;
    Vector2 expected;  // in a 200 × 100 rectangle from (-100, -50)
  };
  const Case cases[] = {
      {0, 0.1f, {-20, -50}},                  // bottom edge, 10 % of the width left of centre
      {1, 0.1f, {20, 50}},                    // top edge, 10 % right
      {0.5f, 0.1f, {0, -50 + 17.6777f}},      // 0.5^2.5 of the height
      {0.2f, 0.1f, {-12, -50 + 1.78885f}},    // the default amount
      {1, 1, {100, 50}},                      // the shift stops at the edge
      {1.5f, 0.1f, {40, 50}},                 // the shift uses the amount unclamped, the height clamped
      {-0.5f, 0.1f, {-40, -50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.midY);
    // A bare component without a game object is enough here, as the rectangle is passed in as
    // arguments.
    UILineCurve curve;
    curve.midY = c.midY;
    curve.horizontalBiasPercent = c.bias;
    expectVec(curve.controlPoint(-100, -50, 200, 100), c.expected, 1e-3f);
  }
}

TEST_F(UILineCurveTest, RebuildSpansTheRectangleWithPlacedSegments) {
  UILineCurve& curve = makeCurve();
  // The default of 32 steps gives 33 points, one more than the segments, so point 16 lies at t =
  // 16/32 = 0.5.
  ASSERT_EQ(curve._points.size(), 33u);
  expectVec(curve._points.front(), {-100, -50});
  expectVec(curve._points.back(), {100, 50});
  const Vector2 c = curve.controlPoint(-100, -50, 200, 100);
  expectVec(curve._points[16], UILineCurve::RationalQuadratic({-100, -50}, c, {100, 50}, 0.5f, 1.5f));

  ASSERT_EQ(curve._segments.size(), 32u);
  EXPECT_EQ(activeSegments(curve), 32);
  for (std::size_t j : {std::size_t{0}, std::size_t{15}, std::size_t{31}}) {
    SCOPED_TRACE(j);
    const eng::RectTransform& s = *curve._segments[j];
    const Vector2 a = curve._points[j];
    const Vector2 b = curve._points[j + 1];
    EXPECT_EQ(s.parent(), &curve.transform());
    // A segment sits at the midpoint of its two points, 3 wide and as long as their distance, with
    // its local up axis turned along the line.
    expectVec(s.anchoredPosition(), (a + b) * 0.5f);
    expectVec(s.sizeDelta(), {3, (b - a).magnitude()});
    expectVec(s.localRotation() * eng::Vector3::up(), eng::Vector3(b.x - a.x, b.y - a.y, 0).normalized());
    EXPECT_FALSE(s.gameObject().getComponent<eng::Image>()->raycastTarget());
  }
}

TEST_F(UILineCurveTest, StepChangesReuseSegmentsAndHideTheRest) {
  UILineCurve& curve = makeCurve();
  const eng::RectTransform* first = curve._segments[0].get();
  // Writing the field is enough; the next frame notices the new count and rebuilds. Going from 32
  // to 8 hides 24 segments instead of destroying them, and going to 40 adds only the 8 that are
  // lacking.
  curve.steps = 8;
  frame();
  EXPECT_EQ(curve._points.size(), 9u);
  EXPECT_EQ(curve._segments.size(), 32u);
  EXPECT_EQ(activeSegments(curve), 8);
  EXPECT_EQ(curve._segments[0].get(), first);

  curve.steps = 40;
  frame();
  EXPECT_EQ(curve._segments.size(), 40u);
  EXPECT_EQ(activeSegments(curve), 40);
  EXPECT_EQ(curve._segments[0].get(), first);
}

TEST_F(UILineCurveTest, TooFewStepsOrNoTemplateDrawNothingAndKeepTheSegments) {
  UILineCurve& curve = makeCurve();
  curve.steps = 1;
  // SetMidY asks for a redraw, but with a single step the rebuild gives up before it touches the
  // points or segments, so the old curve stays on screen.
  curve.SetMidY(0.9f);
  EXPECT_EQ(curve._points.size(), 33u);
  EXPECT_EQ(activeSegments(curve), 32);

  UILineCurve& bare = makeCurve(false);
  bare.Rebuild();
  EXPECT_TRUE(bare._points.empty());
  EXPECT_TRUE(bare._segments.empty());
}

TEST_F(UILineCurveTest, PointsCloserThanTheMinimumLeaveTheirSegmentHidden) {
  UILineCurve& curve = makeCurve();
  // In an empty rectangle the points all coincide, so each segment would have length 0 and no
  // direction to turn to. The segments are still created, but stay hidden.
  curve.rectTransform().setSizeDelta({0, 0});
  curve.Rebuild();
  EXPECT_EQ(curve._segments.size(), 32u);
  EXPECT_EQ(activeSegments(curve), 0);
}

TEST_F(UILineCurveTest, SetMidYClampsAndRedraws) {
  UILineCurve& curve = makeCurve();
  curve.SetMidY(4);
  EXPECT_FLOAT_EQ(curve.midY, 1);
  // Full amount: the middle of the curve is pulled up to the top-right.
  EXPECT_GT(curve._points[16].y, 0);
  curve.SetMidY(-1);
  EXPECT_FLOAT_EQ(curve.midY, 0);
  // With amount 0 the control point is (−20, −50), so the middle lies at (0.25 × −50 + 0.75 × −50
  // + 0.25 × 50) / 1.25 = −30.
  EXPECT_LT(curve._points[16].y, -25);
}

TEST_F(UILineCurveTest, DisablingDestroysTheSegments) {
  UILineCurve& curve = makeCurve();
  eng::Ref<eng::RectTransform> segment = curve._segments[0];
  curve.gameObject().setActive(false);
  EXPECT_TRUE(curve._segments.empty());
  // The list is emptied at once, but the objects go only when the frame has run, so the weak
  // reference is checked after it.
  frame();
  EXPECT_FALSE(segment);
  curve.gameObject().setActive(true);
  EXPECT_EQ(curve._segments.size(), 32u);
}

// With 4 steps, entries 31 and 10 are both beyond the drawn count. Once the frame has carried out
// the destruction, the rebuild removes the two dead entries, 32 − 2 = 30, and the drawn four are
// untouched.
TEST_F(UILineCurveTest, SegmentsDestroyedByOthersAreDroppedPastTheCount) {
  UILineCurve& curve = makeCurve();
  curve.steps = 4;
  frame();
  eng::destroy(&curve._segments[31]->gameObject());
  eng::destroy(&curve._segments[10]->gameObject());
  frame();
  curve.Rebuild();
  EXPECT_EQ(curve._segments.size(), 30u);
  EXPECT_EQ(activeSegments(curve), 4);
}

}  // namespace
