/*
 * Checks how a ScrollRect moves content that is taller than its view, by normalized position, by
 * dragging and by motion after the release. The fixture puts 1400 units of content in a view of
 * 400, which leaves 1000 to scroll. The content's anchored y is the measure throughout: 0 shows
 * the top and 1000 the bottom.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Rect;
using eng::ScrollRect;

namespace {

class ScrollRectTest : public balsa::test::UiFixture {
 protected:
  void SetUp() override {
    eng::Canvas& canvas = makeCanvas();
    eng::Image& view = imageBox(canvas.rectTransform(), "View", Rect(0, 0, 400, 400));
    view.gameObject().addComponent<eng::RectMask2D>();
    scroll = &view.gameObject().addComponent<ScrollRect>();
    content = &view.rectTransform().addChild("Content");
    // Anchors and pivot at the top make the anchored y start at 0 and grow as the content moves
    // up.
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0, 1});
    content->setSizeDelta({0, 1400});  // 1000 more than the view
    scroll->content = eng::Ref<eng::RectTransform>(content);
    scroll->horizontal = false;
  }
  ScrollRect* scroll = nullptr;
  eng::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheBottomToTheTopOfTheContent) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // the top is in view
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 1000, 1e-3f);
  scroll->setVerticalNormalizedPosition(0.25f);
  // Normalized values count from the bottom, so 0.25 leaves (1 - 0.25) × 1000 = 750.
  EXPECT_NEAR(content->anchoredPosition().y, 750, 1e-3f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedDragsStopAtTheEnds) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Without inertia the position depends on the pointer alone, so exact values can be expected.
  scroll->inertia = false;
  down(1, {200, 200});
  move(1, {200, 500});
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
  move(1, {200, 100});  // pulled below the top: clamped
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  up(1, {200, 100});
}

TEST_F(ScrollRectTest, ElasticPullsBackAndInertiaDecays) {
  down(1, {200, 200});
  move(1, {200, 100});  // pulled down past the top: it gives only part of the way
  const float stretched = content->anchoredPosition().y;
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -100);
  up(1, {200, 100});
  // Two seconds of frames give the content time to return to the edge.
  engine.runFrames(120, 1.0 / 60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  // A flick keeps moving after the release and slows down.
  down(1, {200, 100});
  // Five steps of 20 move the content upwards before the release, so there is motion to carry on.
  for (int y = 120; y <= 200; y += 20) move(1, {200, static_cast<float>(y)});
  up(1, {200, 200});
  const float released = content->anchoredPosition().y;
  frame();
  const float v1 = scroll->velocity().y;
  EXPECT_GT(v1, 0);
  // Another half second: the content has gone on beyond the release point, but more slowly than
  // after the first frame.
  engine.runFrames(30, 1.0 / 60);
  EXPECT_GT(content->anchoredPosition().y, released);
  EXPECT_LT(scroll->velocity().y, v1);
}

}  // namespace
