// The fade canvases, made of the game's canvas-group faders: the fade out lifts black to the picture,
// the fade in darkens to black; both on game time (a paused game holds them) and both gone once done.

#include "content/maps/FadeCanvas.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/session/VXUICanvasGroupFadeIn.h"
#include "game/session/VXUICanvasGroupFadeOut.h"
#include "game/shell/VX_STATICS.h"

namespace {

struct FadeCase {
  const char* name;
  float startAlpha, midAlpha;  // as placed, and after 0.5 s of game time
  float lifetime;              // game seconds until it is gone
};

class FadeCanvasTest : public ::testing::TestWithParam<FadeCase> {
 protected:
  FadeCanvasTest() { content::registerFadeCanvases(engine.resources()); }
  ~FadeCanvasTest() override { eng::Time::setTimeScale(1); }
  eng::Engine engine;
};

TEST_P(FadeCanvasTest, FadesOnGameTimeAndRemovesItself) {
  const FadeCase& c = GetParam();
  eng::GameObject* fade = VX_STATICS::instantiateAtZero(c.name);
  ASSERT_NE(fade, nullptr);
  const bool fadesIn = fade->getComponent<VXUICanvasGroupFadeIn>() != nullptr;
  EXPECT_NE(fadesIn, fade->getComponent<VXUICanvasGroupFadeOut>() != nullptr) << "one fader each";
  eng::Ref<eng::CanvasGroup> group = fade->getComponent<eng::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_FALSE(group->blocksRaycasts) << "the player can press through a fade";
  engine.frame(0.02);
  EXPECT_NEAR(group->alpha(), c.startAlpha, 0.03f);

  eng::Time::setTimeScale(0);
  for (int i = 0; i < 50; ++i) engine.frame(0.02);
  EXPECT_NEAR(group->alpha(), c.startAlpha, 0.03f) << "held while paused";
  eng::Time::setTimeScale(1);

  for (int i = 0; i < 25; ++i) engine.frame(0.02);
  EXPECT_NEAR(group->alpha(), c.midAlpha, 0.05f);
  for (int i = 0; i < static_cast<int>(c.lifetime / 0.02f); ++i) engine.frame(0.02);
  EXPECT_FALSE(group) << "removed once done";
}

INSTANTIATE_TEST_SUITE_P(Fades, FadeCanvasTest,
                         ::testing::Values(FadeCase{"Canvas_FADE_OUT", 1, 0.5f, 1.0f},
                                           FadeCase{"Canvas_FADE_IN", 0, 0.5f / content::kFadeInSeconds,
                                                    content::kFadeInSeconds}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
