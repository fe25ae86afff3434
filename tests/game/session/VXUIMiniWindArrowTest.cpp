#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/session/VXUIMiniWindArrow.h"
#include "game/shell/VX_STATICS.h"

namespace {

constexpr double kFrame = 0.125;

class WindArrowTest : public ::testing::Test {
 protected:
  WindArrowTest() { VX_STATICS::resetToDefaults(); }
  ~WindArrowTest() override { VX_STATICS::resetToDefaults(); }

  // A widget built inactive and then shown, as a prefab would be: the arrow's references exist when
  // it is created.
  VXUIMiniWindArrow& makeArrow() {
    eng::GameObject& widget = eng::GameObject::create("MiniWind");
    widget.setActive(false);
    eng::RectTransform& rect = widget.useTransform<eng::RectTransform>();
    eng::RectTransform& arrowRect = rect.addChild("Arrow");
    eng::Image& image = arrowRect.gameObject().addComponent<eng::Image>();
    image.setColor({0.2f, 0.4f, 0.6f, 1});
    VXUIMiniWindArrow& arrow = widget.addComponent<VXUIMiniWindArrow>();
    arrow.myRect = rect;
    arrow.imgRect = arrowRect;
    arrow.imgArrow = image;
    widget.setActive(true);
    this->rect = &rect;
    this->arrowRect = &arrowRect;
    this->image = &image;
    return arrow;
  }
  // Seconds between the arrow's first two restarts at its anchor, measured over at most `limit` s.
  double driftPeriod(double limit) {
    std::vector<double> restarts;
    double previous = arrowRect->anchoredPosition().x;
    for (int i = 1; i <= static_cast<int>(limit / kFrame) && restarts.size() < 2; ++i) {
      engine.frame(kFrame);
      const double x = arrowRect->anchoredPosition().x;
      if (x < previous) restarts.push_back(i * kFrame);
      previous = x;
    }
    return restarts.size() == 2 ? restarts[1] - restarts[0] : -1;
  }

  eng::Engine engine;
  eng::RectTransform* rect = nullptr;
  eng::RectTransform* arrowRect = nullptr;
  eng::Image* image = nullptr;
};

TEST_F(WindArrowTest, DrawsItsDelayAndPeriodAtCreationAndStartsHidden) {
  eng::Random::global().setSeed(3);
  float minWait = 100, maxWait = -100, minPeriod = 100, maxPeriod = 0;
  for (int i = 0; i < 200; ++i) {
    VXUIMiniWindArrow& arrow = makeArrow();
    EXPECT_EQ(image->color().a, 0);
    EXPECT_EQ(image->color().r, 0.2f);
    minWait = std::min(minWait, arrow.waitTime);
    maxWait = std::max(maxWait, arrow.waitTime);
    minPeriod = std::min(minPeriod, arrow.myMax);
    maxPeriod = std::max(maxPeriod, arrow.myMax);
  }
  EXPECT_GE(minWait, -2);
  EXPECT_LT(minWait, -1.8f);
  EXPECT_LE(maxWait, 10);
  EXPECT_GT(maxWait, 9.8f);
  EXPECT_GE(minPeriod, 8);
  EXPECT_LT(minPeriod, 8.1f);
  EXPECT_LE(maxPeriod, 12);
  EXPECT_GT(maxPeriod, 11.9f);
}

TEST_F(WindArrowTest, WaitsOutItsDelayOnRealTimeEvenWhilePaused) {
  VXUIMiniWindArrow& arrow = makeArrow();
  arrow.waitTime = 1;
  arrow.myMax = 10;
  VX_STATICS::WIND_STRENGTH = 0;
  eng::Time::setTimeScale(0);
  engine.runFrames(7, kFrame);
  EXPECT_EQ(image->color().a, 0);
  EXPECT_EQ(arrowRect->anchoredPosition().x, 0);
  engine.frame(kFrame);  // the delay is used up in this frame, which already drifts
  EXPECT_NEAR(arrowRect->anchoredPosition().x, 1.25f, 1e-4f);
  EXPECT_NEAR(image->color().a, 0.0625f, 1e-5f);
  engine.runFrames(8, kFrame);
  EXPECT_NEAR(arrowRect->anchoredPosition().x, 11.25f, 1e-3f);
  EXPECT_NEAR(image->color().a, 0.5625f, 1e-4f);
}

struct DirectionCase {
  float direction;  // fraction of a turn
  float degrees;    // the widget's z angle, as read back in 0..360
};

class WindArrowDirectionTest : public WindArrowTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(WindArrowDirectionTest, TurnsTheWidgetToTheWindDirection) {
  VXUIMiniWindArrow& arrow = makeArrow();
  arrow.waitTime = -1;
  VX_STATICS::WIND_DIRECTION = GetParam().direction;
  engine.frame(kFrame);
  EXPECT_NEAR(arrow.deslocRot.z, GetParam().direction * 360, 1e-3f);
  const eng::Vector3 euler = rect->localEulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3f);
  EXPECT_NEAR(euler.y, 0, 1e-3f);
  EXPECT_NEAR(euler.z, GetParam().degrees, 1e-2f);
  // An arrow drawn along the widget's x points where the wind blows on a north-up map: world x to
  // the right, world z up, as the flight model turns the same fraction into (cos, 0, sin).
  const float theta = GetParam().direction * 360 * eng::math::kDeg2Rad;
  const eng::Vector3 pointing = rect->localRotation() * eng::Vector3::right();
  EXPECT_NEAR(pointing.x, std::cos(theta), 1e-5f);
  EXPECT_NEAR(pointing.y, std::sin(theta), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Directions, WindArrowDirectionTest,
                         ::testing::Values(DirectionCase{0, 0}, DirectionCase{0.25f, 90}, DirectionCase{0.5f, 180},
                                           DirectionCase{0.75f, 270}, DirectionCase{0.125f, 45}));

TEST_F(WindArrowTest, AFullWindDriftsInThreeSecondsOnceTheSmoothedStrengthHasCaughtUp) {
  VXUIMiniWindArrow& arrow = makeArrow();
  arrow.waitTime = 0;
  arrow.myMax = 10;
  VX_STATICS::WIND_STRENGTH = 1;
  engine.runFrames(15, kFrame);
  EXPECT_LT(arrow.strengthToBe, 1);
  engine.runFrames(1, kFrame);
  EXPECT_EQ(arrow.strengthToBe, 1);  // 2 s at 0.5 per second
  EXPECT_NEAR(driftPeriod(20), 3, 1e-6);
  EXPECT_EQ(arrowRect->localScale(), eng::Vector3(1, 1, 1));
}

TEST_F(WindArrowTest, WithoutWindADriftTakesTheArrowsOwnPeriod) {
  eng::Random::global().setSeed(11);
  VXUIMiniWindArrow& arrow = makeArrow();
  arrow.waitTime = 0;
  VX_STATICS::WIND_STRENGTH = 0;
  ASSERT_GE(arrow.myMax, 8);
  ASSERT_LE(arrow.myMax, 12);
  EXPECT_NEAR(driftPeriod(40), arrow.myMax, kFrame);
  EXPECT_EQ(arrowRect->localScale(), eng::Vector3(0.75f, 0.75f, 0.75f));
}

TEST_F(WindArrowTest, SlidesAHundredUnitsFadingInAndOutAtTheEnds) {
  VXUIMiniWindArrow& arrow = makeArrow();
  arrow.waitTime = 0;
  arrow.myMax = 8;
  VX_STATICS::WIND_STRENGTH = 0;
  struct Sample {
    int frames;  // from the start of the drift, frames of 1/8 s (64 make one 8 s drift)
    float x, alpha;
  };
  const Sample samples[] = {{4, 6.25f, 0.3125f}, {12, 18.75f, 0.9375f}, {16, 25, 1},
                            {48, 75, 1},         {56, 87.5f, 0.625f},   {63, 98.4375f, 0.078125f}};
  int done = 0;
  for (const Sample& s : samples) {
    engine.runFrames(s.frames - done, kFrame);
    done = s.frames;
    EXPECT_NEAR(arrowRect->anchoredPosition().x, s.x, 1e-3f) << "after " << s.frames << " frames";
    EXPECT_NEAR(image->color().a, s.alpha, 1e-4f) << "after " << s.frames << " frames";
    EXPECT_EQ(arrowRect->anchoredPosition3D().y, 0);
  }
  engine.frame(kFrame);
  EXPECT_EQ(arrowRect->anchoredPosition().x, 0);  // back at the anchor
  EXPECT_EQ(image->color().a, 0);
  EXPECT_EQ(image->color().b, 0.6f);  // only the alpha is animated
}

TEST_F(WindArrowTest, TheSizeFollowsTheWindAtOnceAndThePeriodFollowsItSmoothly) {
  VXUIMiniWindArrow& arrow = makeArrow();
  arrow.waitTime = 0;
  VX_STATICS::WIND_STRENGTH = 0.5f;
  engine.frame(kFrame);
  EXPECT_NEAR(arrowRect->localScale().x, 0.875f, 1e-6f);
  EXPECT_NEAR(arrow.strengthToBe, 0.0625f, 1e-6f);
  VX_STATICS::WIND_STRENGTH = 3;  // beyond the range: the period stops at full strength
  engine.runFrames(40, kFrame);
  EXPECT_EQ(arrow.strengthToBe, 1);
  EXPECT_NEAR(driftPeriod(20), 3, 1e-6);
}

}  // namespace
