/*
 * Checks how a Slider limits its value, when it reports a change, and how pointer input maps to
 * the value and the fill. The fixture places a slider 400 wide at x 100 and records the reported
 * values in a list, which the tests compare with what they set. Pointer positions are screen
 * pixels, so the value is the distance from x 100 divided by 400, scaled to the range.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiFixture.h"

using eng::Rect;
using eng::Slider;

namespace {

class SliderTest : public balsa::test::UiFixture {
 protected:
  void SetUp() override {
    eng::Canvas& canvas = makeCanvas();
    eng::Image& background = imageBox(canvas.rectTransform(), "Slider", Rect(100, 100, 400, 40));
    slider = &background.gameObject().addComponent<Slider>();
    slider->onValueChanged.add([this](float v) { heard.push_back(v); });
    fill = &background.rectTransform().addChild("Fill");
    fill->setAnchors({0, 0}, {0, 1});
    // The fill starts with no width; the slider widens it through fillRect as the value changes.
    fill->setSizeDelta({0, 0});
    slider->fillRect = eng::Ref<eng::RectTransform>(fill);
  }

  Slider* slider = nullptr;
  eng::RectTransform* fill = nullptr;
  std::vector<float> heard;
};

// One row of the clamp table: the range, whether to round, the value set and the value expected
// back.
struct ClampCase {
  float min, max;
  bool whole;
  float set;
  float expected;
};

class SliderClampTest : public SliderTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, TheValueIsClampedAndRounded) {
  const ClampCase& c = GetParam();
  slider->setMinValue(c.min);
  slider->setMaxValue(c.max);
  slider->setWholeNumbers(c.whole);
  slider->setValue(c.set);
  EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

// Rounding goes to the nearest whole number, so 3.4 gives 3 and 3.6 gives 4. When both ends are 2,
// a value of 5 comes back as 2.
INSTANTIATE_TEST_SUITE_P(Table, SliderClampTest,
                         ::testing::Values(ClampCase{0, 1, false, 0.25f, 0.25f}, ClampCase{0, 1, false, 7, 1},
                                           ClampCase{0, 1, false, -3, 0}, ClampCase{-10, 10, true, 3.4f, 3},
                                           ClampCase{-10, 10, true, 3.6f, 4}, ClampCase{1, 4, true, 0, 1},
                                           ClampCase{2, 2, false, 5, 2}));

TEST_F(SliderTest, ValueChangedIsRaisedOnlyOnChange) {
  slider->setValue(0.5f);
  slider->setValue(0.5f);
  slider->setValue(3);   // clamps to 1
  slider->setValue(1.5f);  // clamps to 1 again: no change
  // Changes the value without adding to the list, so 0.2 is missing from the comparison.
  slider->setValueWithoutNotify(0.2f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
  // Lowering the maximum pulls 0.2 down to 0.1, which counts as a change and is reported as the
  // third one.
  slider->setMaxValue(0.1f);  // the value follows the new range
  EXPECT_FLOAT_EQ(slider->value(), 0.1f);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SliderTest, ThePointerSetsTheValueAndTheFillFollows) {
  // (200 - 100) / 400 = 0.25, and the fill covers the same share: 100 of 400.
  down(1, {200, 120});  // a quarter along
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(balsa::test::screenRect(*fill).width, 100, 1e-3f);
  move(1, {900, 120});  // dragged past the end, off the element
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // The pointer is far above the slider, but the drag goes on and x alone counts: 300 / 400 =
  // 0.75.
  move(1, {400, 300});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  up(1, {400, 300});

  slider->setDirection(Slider::Direction::RightToLeft);
  slider->setMaxValue(10);
  slider->setWholeNumbers(true);
  down(1, {200, 120});
  EXPECT_FLOAT_EQ(slider->value(), 8);  // 3/4 from the right end is 7.5, rounded
}

}  // namespace
