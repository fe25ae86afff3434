/*
 * Evaluates curves and gradients that are constant, vary over time or blend between two limits.
 * Each check passes a time, and where two limits exist a blend factor, and compares the result
 * with a hand-worked value.
 */
#include <gtest/gtest.h>

#include "engine/render/MinMaxCurve.h"
#include "engine/render/MinMaxGradient.h"

namespace {

struct CurveCase {
  const char* name;
  eng::MinMaxCurve curve;
  float time;
  float lerp;
  float expected;
  float max;
};

class MinMaxCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(MinMaxCurveTest, EvaluatesEachMode) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(c.curve.evaluate(c.time, c.lerp), c.expected, 1e-4f);
  EXPECT_NEAR(c.curve.maxValue(), c.max, 1e-3f);
}

// TwoConstants ignores time: 2 + 0.25 * (6 - 2) = 3. Curve ignores the blend: 4 * 0.5 = 2.
// TwoCurves scales both curves by 2 and goes halfway from 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, MinMaxCurveTest,
    ::testing::Values(CurveCase{"Constant", eng::MinMaxCurve(3.0f), 0.7f, 0.1f, 3.0f, 3.0f},
                      CurveCase{"TwoConstants", eng::MinMaxCurve(2.0f, 6.0f), 0.7f, 0.25f, 3.0f, 6.0f},
                      CurveCase{"Curve", eng::MinMaxCurve(4.0f, eng::AnimationCurve::linear(0, 0, 1, 1)), 0.5f, 0.9f,
                                2.0f, 4.0f},
                      CurveCase{"TwoCurves",
                                eng::MinMaxCurve(2.0f, eng::AnimationCurve::linear(0, 0, 1, 0),
                                                 eng::AnimationCurve::linear(0, 1, 1, 1)),
                                0.3f, 0.5f, 1.0f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinMaxGradientTest, ColoursAndGradients) {
  const eng::MinMaxGradient two(eng::Color::black(), eng::Color::white());
  EXPECT_EQ(two.evaluate(0.9f, 0.5f), eng::Color(0.5f, 0.5f, 0.5f, 1));
  // Colour and alpha have separate keys: at 0.25 the colour is a quarter of the way to blue, the
  // alpha halfway to 0. Past the last key, as at time 2, the end values hold.
  eng::Gradient g({{eng::Color::red(), 0.0f}, {eng::Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  const eng::MinMaxGradient over(g);
  EXPECT_EQ(over.evaluate(0.25f), eng::Color(0.75f, 0, 0.25f, 0.5f));
  EXPECT_EQ(over.evaluate(2.0f), eng::Color(0, 0, 1, 0));
  EXPECT_EQ(eng::Gradient().evaluate(0.3f), eng::Color::white());
}

}  // namespace
