/*
 * Checks helpers that write particle system settings in one call and switch on the modules they
 * touch. Values arrive as single numbers or as pairs, and pairs become either a constant or a
 * range depending on whether they differ. Each test builds its own particle system, but calls
 * within a test build on each other, so later expectations can depend on what an earlier setter
 * left behind. Nothing is simulated; only the stored settings and the values their curves and
 * gradients evaluate to are compared.
 */
#include "game/shell/VXParticleSystemExtension.h"

#include <gtest/gtest.h>

namespace {

using X = VXParticleSystemExtension;
using Mode = eng::MinMaxCurve::Mode;

// Two inputs in either order and the curve they should give. The min column is compared only for
// ranges, as a constant is read from constantMax.
struct ConstantsCase {
  float a, b;
  Mode mode;
  float min, max;
};

void PrintTo(const ConstantsCase& c, std::ostream* os) { *os << "(" << c.a << ", " << c.b << ")"; }

class CurveConstantsTest : public ::testing::TestWithParam<ConstantsCase> {};

TEST_P(CurveConstantsTest, EqualValuesGiveAConstantOthersARange) {
  eng::MinMaxCurve curve;
  X::SetCurveConstants(curve, GetParam().a, GetParam().b);
  EXPECT_EQ(curve.mode, GetParam().mode);
  EXPECT_FLOAT_EQ(curve.constantMax, GetParam().max);
  if (GetParam().mode == Mode::TwoConstants) {
    EXPECT_FLOAT_EQ(curve.constantMin, GetParam().min);
  }
}

// The pair 5, 1 comes out as min 1 and max 5, so the arguments may be given in either order.
// 1.0000001f is the next float above 1 and still counts as equal, so the comparison has a
// tolerance.
INSTANTIATE_TEST_SUITE_P(Table, CurveConstantsTest,
                         ::testing::Values(ConstantsCase{2, 2, Mode::Constant, 2, 2},
                                           ConstantsCase{5, 1, Mode::TwoConstants, 1, 5},
                                           ConstantsCase{1, 5, Mode::TwoConstants, 1, 5},
                                           ConstantsCase{1, 1.0000001f, Mode::Constant, 1, 1},
                                           ConstantsCase{-3, 0, Mode::TwoConstants, -3, 0}));

// The floor of 0.1 applies to a single value and to the lower end of a range: 0.02 becomes 0.1,
// and 0.05 to 2 becomes 0.1 to 2.
TEST(VXParticleSystemExtensionTest, LifetimeIsRaisedToATenthOfASecond) {
  eng::ParticleSystem ps;
  X::SetStartLifetime(ps, 0.02f);
  EXPECT_EQ(ps.main.startLifetime.mode, Mode::Constant);
  EXPECT_FLOAT_EQ(ps.main.startLifetime.constant(), 0.1f);
  X::SetStartLifetime(ps, 0.05f, 2);
  EXPECT_FLOAT_EQ(ps.main.startLifetime.constantMin, 0.1f);
  EXPECT_FLOAT_EQ(ps.main.startLifetime.constantMax, 2);
}

TEST(VXParticleSystemExtensionTest, ThreeAxisSettersSwitchOffWhenAllZero) {
  eng::ParticleSystem ps;
  // One non-zero axis is enough to keep the module on, and the other two are written as 0. Three
  // zeros switch it off again.
  X::SetVelocityOverLifetime(ps, 0, 1, 0);
  EXPECT_TRUE(ps.velocityOverLifetime.enabled);
  EXPECT_FLOAT_EQ(ps.velocityOverLifetime.y.constant(), 1);
  EXPECT_FLOAT_EQ(ps.velocityOverLifetime.x.constant(), 0);
  EXPECT_FLOAT_EQ(ps.velocityOverLifetime.z.constant(), 0);
  X::SetVelocityOverLifetime(ps, 0, 0, 0);
  EXPECT_FALSE(ps.velocityOverLifetime.enabled);
  // Vector pairs give a range per axis: 10 and 20 differ, so x becomes TwoConstants. The zero axes
  // do not stop the module from being enabled.
  X::SetRotationOverLifetime(ps, eng::Vector2(10, 20), eng::Vector2(0, 0), eng::Vector2(0, 0));
  EXPECT_TRUE(ps.rotationOverLifetime.enabled);
  EXPECT_TRUE(ps.rotationOverLifetime.separateAxes);
  EXPECT_EQ(ps.rotationOverLifetime.x.mode, Mode::TwoConstants);
  X::Set3DStartRotation(ps, 0, 0, 0);
  EXPECT_FALSE(ps.main.startRotation3D);
  // With some non-zero values the three-axis start rotation comes on, while the all-zero call
  // above left it off.
  X::Set3DStartRotation(ps, 0, 0, 0, 0, 90, 90);
  EXPECT_TRUE(ps.main.startRotation3D);
  EXPECT_FLOAT_EQ(ps.main.startRotationZ.constant(), 90);
  // The single-angle setter must leave three-axis mode, which the previous call had switched on.
  X::SetStartRotation(ps, 45);
  EXPECT_FALSE(ps.main.startRotation3D);
}

TEST(VXParticleSystemExtensionTest, EmissionRateAndTheSingleBurst) {
  eng::ParticleSystem ps;
  // Switched off first, so that the setter has to enable the module itself.
  ps.emission.enabled = false;
  X::SetEmissionRateOverTime(ps, eng::Vector2(4, 8));
  EXPECT_TRUE(ps.emission.enabled);
  // For the range 4 to 8 the getter reports the upper end.
  EXPECT_FLOAT_EQ(X::GetEmissionRate(ps), 8);
  X::SetEmissionRate(ps, 12);
  // The earlier range is not collapsed to a constant: the mode stays TwoConstants and the maximum
  // becomes 12.
  EXPECT_EQ(ps.emission.rateOverTime.mode, Mode::TwoConstants);
  EXPECT_FLOAT_EQ(ps.emission.rateOverTime.constantMax, 12);
  // Starts with three bursts to show that the call replaces the list instead of adding to it.
  ps.emission.bursts.resize(3);
  X::SetEmissionBurstFirstParticle(ps);
  ASSERT_EQ(ps.emission.bursts.size(), 1u);
  EXPECT_FLOAT_EQ(ps.emission.bursts[0].time, 0);
  EXPECT_FLOAT_EQ(ps.emission.bursts[0].count.evaluate(0, 0.5f), 1);
  EXPECT_EQ(ps.emission.bursts[0].cycleCount, 1);
  EXPECT_FLOAT_EQ(ps.emission.bursts[0].repeatInterval, 0);
}

// The colour and alpha setters share one pair of gradients, so the second call must keep the
// colour keys written by the first. In the alpha call the x parts go to the minimum gradient and
// the y parts to the maximum: 0.1 from {0.1, 0.2} is key 1 of gradientMin, and 0.9 from {0.7, 0.9}
// is key 2 of gradientMax.
TEST(VXParticleSystemExtensionTest, ColourOverLifetimeGetsTwoGradientsWithFourKeys) {
  eng::ParticleSystem ps;
  X::SetColorOverLifetimeColor(ps, {0.2f, 0.8f}, eng::Color::red(), eng::Color::blue());
  X::SetColorOverLifetimeAlpha(ps, {0.1f, 0.2f}, {0.7f, 0.9f});
  const auto& color = ps.colorOverLifetime.color;
  EXPECT_TRUE(ps.colorOverLifetime.enabled);
  EXPECT_EQ(color.mode, eng::MinMaxGradient::Mode::TwoGradients);
  ASSERT_EQ(color.gradientMin.alphaKeys().size(), 4u);
  ASSERT_EQ(color.gradientMin.colorKeys().size(), 4u);  // kept from the colour call
  EXPECT_FLOAT_EQ(color.gradientMin.alphaKeys()[1].time, 0.1f);
  EXPECT_FLOAT_EQ(color.gradientMax.alphaKeys()[2].time, 0.9f);
  EXPECT_FLOAT_EQ(color.gradientMin.evaluate(0.5f).a, 1);
  EXPECT_FLOAT_EQ(color.gradientMin.evaluate(1).a, 0);  // fades out by the end of life
  // Times 0.1 and 0.9 lie outside the blend from 0.2 to 0.8, so the colours there are pure red and
  // pure blue.
  EXPECT_FLOAT_EQ(color.gradientMin.evaluate(0.1f).r, 1);
  EXPECT_FLOAT_EQ(color.gradientMin.evaluate(0.9f).b, 1);
}

TEST(VXParticleSystemExtensionTest, SheetSizesDragAndShape) {
  eng::ParticleSystem ps;
  X::SetTextureSheetAnimation(ps, 4, 2, 1, 6);
  EXPECT_TRUE(ps.textureSheetAnimation.enabled);
  EXPECT_FLOAT_EQ(ps.textureSheetAnimation.startFrame.constant(), 1);
  EXPECT_EQ(ps.textureSheetAnimation.frameOverTime.mode, Mode::Curve);
  // The sheet has 4 * 2 = 8 cells, and the curve ends at the last argument as a share of them: 6 /
  // 8 = 0.75.
  EXPECT_FLOAT_EQ(ps.textureSheetAnimation.frameOverTime.evaluate(1), 0.75f);
  X::SetTextureSheetAnimation(ps, 0, 0, 0, 3);  // no cells: no division by zero
  EXPECT_FLOAT_EQ(ps.textureSheetAnimation.frameOverTime.curveMultiplier, 0);
  X::SetSizeOverLifetimeLinearCurve(ps, 1, 2, 3);
  EXPECT_TRUE(ps.sizeOverLifetime.separateAxes);
  // The y curve rises linearly to its size of 2, so halfway through the lifetime it gives 1.
  EXPECT_FLOAT_EQ(ps.sizeOverLifetime.y.evaluate(0.5f), 1);
  X::SetLimitVelocityOverLifetimeDrag(ps, 0.3f);
  EXPECT_TRUE(ps.limitVelocityOverLifetime.enabled);
  EXPECT_FALSE(ps.limitVelocityOverLifetime.multiplyDragByParticleSize);
  EXPECT_FALSE(ps.limitVelocityOverLifetime.multiplyDragByParticleVelocity);
  EXPECT_FLOAT_EQ(ps.limitVelocityOverLifetime.drag.constant(), 0.3f);
  X::SetShapeScale(ps, 1, 2, 3);
  X::SetShapePosition(ps, eng::Vector3(0, 1, 0));
  EXPECT_EQ(ps.shape.scale, eng::Vector3(1, 2, 3));
  EXPECT_EQ(ps.shape.position, eng::Vector3(0, 1, 0));
  X::SetCollisionBounce(ps, 0.5f);
  EXPECT_TRUE(ps.collision.enabled);
  X::SetDuration(ps, eng::Vector2(2, 3));
  // A duration given as a pair may be any value between the two, so only the bounds are tested.
  EXPECT_GE(ps.main.duration, 2);
  EXPECT_LE(ps.main.duration, 3);
}

}  // namespace
