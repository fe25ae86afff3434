#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/aircraft/VXUIRadioArrow.h"

namespace {

TEST(VXUIRadioArrowTest, FadesInAlongItsTravelOnRealTimeThenStartsAgain) {
  eng::Engine engine;
  eng::GameObject& object = eng::GameObject::create("Arrow");
  eng::RectTransform& rt = object.useTransform<eng::RectTransform>();
  rt.setAnchoredPosition3D({10, 20, 0});
  eng::Image& image = object.addComponent<eng::Image>();
  image.setColor({1, 1, 1, 0});
  VXUIRadioArrow& arrow = object.addComponent<VXUIRadioArrow>();
  arrow.myImage = image;
  arrow.myRect = rt;
  arrow.movement = {0, 100, 0};
  eng::Time::setTimeScale(0);  // the wizard pauses the game

  engine.frame(1.0);  // start, then the first second: alpha 0.35
  EXPECT_TRUE(arrow.started);
  EXPECT_EQ(arrow.firstPosition, eng::Vector3(10, 20, 0));
  EXPECT_NEAR(image.color().a, 0.35f, 1e-5f);
  EXPECT_NEAR(rt.anchoredPosition().y, 55, 1e-3f);

  engine.frame(1.0);
  engine.frame(1.0);  // 1.05 clamps to 1: the arrow reaches its end, then fades out for the next cycle
  EXPECT_NEAR(rt.anchoredPosition().y, 120, 1e-3f);
  EXPECT_EQ(image.color().a, 0);
  engine.frame(1.0);
  EXPECT_NEAR(rt.anchoredPosition().y, 55, 1e-3f);
}

}  // namespace
