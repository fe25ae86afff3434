// The fade canvases: the fade out lifts black to the picture, the fade in darkens to black; both on
// real time and both gone once done.

#include "content/maps/FadeCanvas.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VX_STATICS.h"

namespace {

struct FadeCase {
  const char* name;
  float startAlpha, midAlpha, endAlpha;
  float lifetime;  // real seconds until it is gone
};

class FadeCanvasTest : public ::testing::TestWithParam<FadeCase> {
 protected:
  FadeCanvasTest() { content::registerFadeCanvases(engine.resources()); }
  eng::Engine engine;
};

TEST_P(FadeCanvasTest, FadesOnRealTimeAndRemovesItself) {
  const FadeCase& c = GetParam();
  eng::Time::setTimeScale(0);  // a paused game still fades
  eng::GameObject* fade = VX_STATICS::instantiateAtZero(c.name);
  ASSERT_NE(fade, nullptr);
  eng::Ref<content::FadeCanvas> canvas = fade->getComponent<content::FadeCanvas>();
  ASSERT_TRUE(canvas && canvas->group);
  EXPECT_FLOAT_EQ(canvas->group->alpha(), c.startAlpha);
  for (int i = 0; i < 25; ++i) engine.frame(0.02);
  EXPECT_NEAR(canvas->group->alpha(), c.midAlpha, 0.03f);
  for (int i = 0; i < 25; ++i) engine.frame(0.02);
  if (canvas) {
    EXPECT_NEAR(canvas->group->alpha(), c.endAlpha, 1e-4f);
  }
  for (int i = 0; i < static_cast<int>(c.lifetime / 0.02f) + 2; ++i) engine.frame(0.02);
  EXPECT_FALSE(canvas) << "removed once done";
  eng::Time::setTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Fades, FadeCanvasTest,
                         ::testing::Values(FadeCase{"Canvas_FADE_OUT", 1, 0.5f, 0, 1.0f},
                                           FadeCase{"Canvas_FADE_IN", 0, 0.5f, 1, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
