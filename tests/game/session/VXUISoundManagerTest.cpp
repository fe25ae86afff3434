// The UI click sounds through the static instance.

#include "game/session/VXUISoundManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

class VXUISoundManagerTest : public ::testing::Test {
 protected:
  VXUISoundManagerTest() {
    // No engine is passed in here. The `engine` member is constructed before this constructor body
    // runs, so objects can already be created at this point.
    eng::GameObject& go = eng::GameObject::create("UISounds");
    manager = &go.addComponent<VXUISoundManager>();
    manager->audioSelectButton = &source(go, "Select");
    manager->audioApplyCustom = &source(go, "Apply");
  }
  static eng::AudioSource& source(eng::GameObject& parent, const char* name) {
    eng::AudioSource& s = parent.addChild(name).addComponent<eng::AudioSource>();
    // A constant non-zero sample is enough, because the tests only ask whether a source is
    // playing. No frame runs between a play call and its check, so no clip time passes in between.
    s.setClip(eng::AudioClip::fromFunction(name, 0.5, 8000, [](double) { return 0.2f; }));
    return s;
  }
  eng::Engine engine;
  VXUISoundManager* manager = nullptr;
};

TEST_F(VXUISoundManagerTest, EachCallPlaysItsOwnSound) {
  ASSERT_EQ(VXUISoundManager::Instance.get(), manager);
  VXUISoundManager::playSelectButtonAudio();
  EXPECT_TRUE(manager->audioSelectButton->isPlaying());
  EXPECT_FALSE(manager->audioApplyCustom->isPlaying());
  VXUISoundManager::playApplyCustomAudio();
  EXPECT_TRUE(manager->audioApplyCustom->isPlaying());
}

TEST_F(VXUISoundManagerTest, DisabledManagerIsNoLongerTheInstanceAndNothingPlays) {
  manager->setEnabled(false);
  // Disabling empties `Instance`, so the two static calls below run without a manager and must do
  // nothing. The component itself still exists, which is why its sources can be read through
  // `manager`.
  EXPECT_FALSE(VXUISoundManager::Instance);
  VXUISoundManager::playSelectButtonAudio();
  VXUISoundManager::playApplyCustomAudio();
  EXPECT_FALSE(manager->audioSelectButton->isPlaying());
  EXPECT_FALSE(manager->audioApplyCustom->isPlaying());
}

}  // namespace
